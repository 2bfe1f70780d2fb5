// The skill screen's unit: the skill tree and the choice of a new skill. For now it holds the rule
// that puts a learned combat skill on the player's skill bar; the screen comes with the crew
// screens.
#pragma once

#include <cstdint>

// Bar slots that hold learned combat skills; slot 12 is kept free.
inline constexpr int32_t FirstSkillBarSlot = 5;
inline constexpr int32_t LastSkillBarSlot = 19;
inline constexpr int32_t ReservedSkillBarSlot = 12;

// Puts the combat skill into the first empty bar slot and returns that slot; 0 when the skill
// already stands on the bar (nothing changes) or no slot is free (it stays learned, off the bar).
int32_t AddSkillToSkillBar(int32_t combatSkill);

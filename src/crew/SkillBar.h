// The player's combat skill bar as the rules fill it: learned skills go into its free slots.
#pragma once

#include <cstdint>

// Bar slots that hold learned combat skills; slot 12 is kept free.
inline constexpr int32_t FirstSkillBarSlot = 5;
inline constexpr int32_t LastSkillBarSlot = 19;
inline constexpr int32_t ReservedSkillBarSlot = 12;

// Puts the combat skill into the first empty bar slot and returns that slot; 0 when the skill
// already stands on the bar (nothing changes) or no slot is free (it stays learned, off the bar).
int32_t AddSkillToSkillBar(int32_t combatSkill);

// The captain's skill tree: 22 slots per profession (a few differ for a captain of the alien race),
// each holding a combat skill or an ability, and the slots each one requires. Reads `Player`,
// `PlayerCombatSkills` and `PlayerAbilities`; learning a skill writes them and the combat bar.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t SkillTreeSlots = 22;
// A slot value: a combat skill id when positive, minus an ability id when negative, 0 empty.
// This one stands for the enemy ship's special ability in the information popup.
inline constexpr int32_t EnemyShipSpecialValue = -10000;

// The requirement line of the slot CheckSkillRequirements examined last.
extern std::string SkillRequirementText;

// The value of the slot (1..22) in the tree of a profession (1..6); 0 for anything outside.
int32_t SkillTreeValueFor(int32_t profession, bool alienRace, int32_t slot);
// The same for the current captain.
int32_t SkillTreeValue(int32_t slot);

// Whether the skill or ability the value names is learned, wherever it was learned.
bool SkillValueLearned(int32_t value);
// The name of the skill or ability the value names.
std::string SkillValueName(int32_t value);

// True when the slot may be chosen as far as its required slots go; leaves the requirement line
// in SkillRequirementText. Slots 1..5 and numbers outside 6..22 have no requirements.
bool CheckSkillRequirements(int32_t slot);
// Not yet learned and its requirements met.
bool SkillSlotChoosable(int32_t slot);
bool AnySkillSlotChoosable();

// Learns the skill or ability the value names; a combat skill also goes on the combat bar.
void LearnSkillValue(int32_t value);

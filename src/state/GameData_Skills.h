// Combat skills (the actions of a ship combat, numbered 1..65, 70..76 and 80..85) and abilities
// (the passive powers of the character's skill tree, 1..30 and 36..46): names, pictures, texts,
// action-point costs and effect durations. A number outside a table gives the empty string.
#pragma once

#include <cstdint>
#include <string>

// Combat skills and abilities that other rules name.
namespace Skill {
inline constexpr int32_t FireGuns = 1;
inline constexpr int32_t FireMissiles = 2;
inline constexpr int32_t Ecm = 3;
inline constexpr int32_t ShipSpecial = 36;
inline constexpr int32_t Overheated = 37;
} // namespace Skill

inline constexpr int32_t LastCombatSkill = 85;
inline constexpr int32_t LastAbility = 46;

std::string GetCombatSkillName(int32_t skill);
std::string GetAbilityName(int32_t ability);

// Stem of the skill's bar icon for the layout in use ("BG_" prefix in the large one); callers
// append "_on.jpg", "_off.jpg", "_over.jpg" or "_ActiveMod.jpg". Reads `LargeLayout`,
// `BarShipSpecial` and the player's rank.
std::string GetCombatSkillPicture(int32_t skill);
// The same in both layouts; callers append "_off.jpg" or "_over.jpg".
std::string GetAbilityPicture(int32_t ability);

std::string GetCombatSkillDescription(int32_t skill);
std::string GetCombatSkillQuote(int32_t skill);
std::string GetCombatSkillShortText(int32_t skill);
std::string GetAbilityDescription(int32_t ability);
std::string GetAbilityQuote(int32_t ability);

// Action points the skill costs the player's ship (`PlayerShip`) or the enemy ship (`EnemyShip`)
// with its equipment at the moment of the call; 3 for a number outside the table.
int32_t GetPlayerSkillApCost(int32_t skill);
int32_t GetEnemySkillApCost(int32_t skill);
// Combat turns the skill's effect lasts; 2 for a number outside the table.
int32_t GetCombatSkillDuration(int32_t skill);

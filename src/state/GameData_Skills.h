// Combat skills (the actions of a ship combat, numbered 1..65, 70..76 and 80..85) and abilities
// (the passive powers of the character's skill tree, 1..30 and 36..46): names, pictures, texts,
// action-point costs and effect durations. A number outside a table gives the empty string.
#pragma once

#include <cstdint>
#include <string>

// The combat skills by number, one name each; every rule names them from here.
namespace Skill {
inline constexpr int32_t FireGuns = 1;
inline constexpr int32_t FireMissiles = 2;
inline constexpr int32_t Ecm = 3;
inline constexpr int32_t FocusBeam = 4;
inline constexpr int32_t Scattergun = 5;
inline constexpr int32_t TargetLock = 6;
inline constexpr int32_t Discipline = 7;
inline constexpr int32_t Manouvers = 8;
inline constexpr int32_t DoubleSpeed = 9;
inline constexpr int32_t Taunt = 10;
inline constexpr int32_t Flee = 11;
inline constexpr int32_t TractorBeam = 12;
inline constexpr int32_t EvilTaunt = 13;
inline constexpr int32_t Cloak = 14;
inline constexpr int32_t Exploit = 15;
inline constexpr int32_t Emp = 16;
inline constexpr int32_t Exploit2 = 17;
inline constexpr int32_t Recharge = 18;
inline constexpr int32_t Disturb = 19;
inline constexpr int32_t Mark = 20;
inline constexpr int32_t EmpResistance = 21;
inline constexpr int32_t FocusedShield = 22;
inline constexpr int32_t FocusedShield2 = 23;
inline constexpr int32_t ReflectionShield = 24;
inline constexpr int32_t ReflectionShield2 = 25;
inline constexpr int32_t Evading = 26;
inline constexpr int32_t ShieldBoost = 27;
inline constexpr int32_t Channeling = 28;
inline constexpr int32_t Calmness = 29;
inline constexpr int32_t Reinforcements = 30;
inline constexpr int32_t SosBuoy = 31;
inline constexpr int32_t RadioJammer = 32;
inline constexpr int32_t Emp2 = 33;
inline constexpr int32_t FocusBeam2 = 34;
inline constexpr int32_t Disturb2 = 35;
inline constexpr int32_t ShipSpecial = 36;
inline constexpr int32_t Overheated = 37;
inline constexpr int32_t Ace = 38;
inline constexpr int32_t AceOfAces = 39;
inline constexpr int32_t HitAndRun = 40;
inline constexpr int32_t EcmProtection = 41;
inline constexpr int32_t CargoDrop = 42;
inline constexpr int32_t Robbery = 43;
inline constexpr int32_t Duelist = 44;
inline constexpr int32_t Precognition = 45;
inline constexpr int32_t Ramming = 46;
inline constexpr int32_t Ramming2 = 47;
inline constexpr int32_t Veteran = 48;
inline constexpr int32_t ShortCircuit = 49;
inline constexpr int32_t BoardingShip = 50;
inline constexpr int32_t EnergyCage = 51;
inline constexpr int32_t EnergyCage2 = 52;
inline constexpr int32_t EnergyFlux = 53;
inline constexpr int32_t Invulnerability = 54;
inline constexpr int32_t BreakManouver = 55;
inline constexpr int32_t Immelmann = 56;
inline constexpr int32_t Luck = 57;
inline constexpr int32_t EcmReconfigure = 58;
inline constexpr int32_t ShieldReconfigure = 59;
inline constexpr int32_t CloseDistance = 60;
inline constexpr int32_t BreakOut = 61;
inline constexpr int32_t HideInNebula = 62;
inline constexpr int32_t Arithmetics = 63;
inline constexpr int32_t Retreat = 64;
inline constexpr int32_t Security = 65;
inline constexpr int32_t Audacity = 70;
inline constexpr int32_t EmpHardening = 71;
inline constexpr int32_t Luck2 = 72;
inline constexpr int32_t EcmReconfigure2 = 73;
inline constexpr int32_t ShieldReconfigure2 = 74;
inline constexpr int32_t Audacity2 = 75;
inline constexpr int32_t EmpHardening2 = 76;
inline constexpr int32_t Topgun = 80;
inline constexpr int32_t Sharpshooter = 81;
inline constexpr int32_t LaunchBombers = 82;
inline constexpr int32_t LaunchInterceptor = 83;
inline constexpr int32_t LaunchEscorts = 84;
inline constexpr int32_t Refueling = 85;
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

// The faces of those pictures: on the combat bar usable (On) or not (Off), lit in an explanation
// and in the skill tree once learned (Over; Off before), and in the row of effects in force (Active).
enum class SkillFace { On, Off, Over, Active };
std::string GetCombatSkillFace(int32_t skill, SkillFace face);
std::string GetAbilityFace(int32_t ability, SkillFace face);
// The ship special's own picture in a face (its data sheet shows it on).
std::string GetShipSpecialFace(int32_t special, SkillFace face);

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

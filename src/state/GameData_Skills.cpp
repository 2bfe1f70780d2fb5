/*
 * Answers, by number, what a combat skill or ability is called and which icon it has, and for
 * combat skills also the action-point cost and the duration. The number is looked up in one of two
 * constant tables, with a fixed answer when it has no row. Equipment-based costs come from the
 * current PlayerShip or EnemyShip row, and combat skill icons also depend on LargeLayout, the
 * player's rank and BarShipSpecial. These are read at the time of the call, so a stored answer can
 * go stale. Picture getters return a stem, to which the face getters add an ending.
 */
#include "state/GameData_Skills.h"

#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <array>

namespace {

// What a skill's action-point cost is measured from: a fixed number, or the acting ship's gun,
// missile or ECM cost plus an extra.
enum class ApBase : uint8_t { Fixed, Gun, Missile, Ecm };

// Name and picture must not be null in any row, because the getters build std::string values from
// them.
struct CombatSkillRow {
    int32_t skill;
    const char* name;
    // File name stem without layout prefix or face ending, which the getters add. Stems need not
    // be unique: rows 36 and 37 share one.
    const char* picture;
    ApBase apBase;
    int32_t ap; // the cost, or the extra on top of the equipment's cost
    // Zero is a real value, used by Flee, so it cannot stand for an unknown skill. The 4 of Target
    // lock agrees with the 4 turns in its description.
    int32_t duration;
};

// Lists the same numbers as CombatSkillTexts. The row order does not matter to the lookup, but the
// array size does: a row removed without lowering the size leaves a zero-filled one with a null
// name.
constexpr std::array<CombatSkillRow, 78> CombatSkillTable = {{
    {1, "Fire guns", "Skill_Fire_Gun", ApBase::Gun, 0, 2},
    {2, "Fire missiles", "Skill_Fire_Missiles", ApBase::Missile, 0, 2},
    {3, "ECM", "Skill_ECM", ApBase::Ecm, 0, 2},
    {4, "Focus beam", "Skill_Focus_Beam", ApBase::Gun, 3, 2},
    {5, "Scattergun", "Skill_Overload_gun", ApBase::Fixed, 1, 2},
    {6, "Target lock", "Skill_Lock", ApBase::Fixed, 1, 4},
    {7, "Discipline", "Skill_Discipline", ApBase::Fixed, 1, 4},
    {8, "Manouvers", "Skill_Heroic_Rush", ApBase::Fixed, 1, 4},
    {9, "Double speed", "Skill_Rage", ApBase::Fixed, 1, 4},
    {10, "Taunt", "Skill_Taunt", ApBase::Fixed, 1, 4},
    {11, "Flee", "Skill_Flee", ApBase::Fixed, 5, 0},
    {12, "Tractor beam", "Skill_Tractorbeam", ApBase::Fixed, 2, 3},
    {13, "Evil taunt", "Skill_EvilTaunt", ApBase::Fixed, 1, 4},
    {14, "Cloak", "Skill_Cloak", ApBase::Fixed, 5, 10},
    {15, "Exploit", "Skill_Ambush", ApBase::Gun, 2, 2},
    {16, "EMP", "Skill_EMP", ApBase::Fixed, 5, 2},
    {17, "Exploit II", "Skill_Mutilate", ApBase::Gun, 2, 2},
    {18, "Recharge", "Skill_Recharge", ApBase::Fixed, 1, 2},
    {19, "Disturb", "Skill_Disturb", ApBase::Fixed, 2, 2},
    {20, "Mark", "Skill_Mark", ApBase::Fixed, 1, 30},
    {21, "EMP resistance", "Skill_Deflect", ApBase::Fixed, 2, 3},
    {22, "Focused shield", "Skill_FocusedShield", ApBase::Fixed, 2, 4},
    {23, "Focused shield II", "Skill_FocusedShield2", ApBase::Fixed, 2, 4},
    {24, "Reflection shield", "Skill_Reflect", ApBase::Fixed, 2, 4},
    {25, "Reflection shield II", "Skill_Reflect2", ApBase::Fixed, 2, 4},
    {26, "Evading", "Skill_Evading", ApBase::Fixed, 2, 4},
    {27, "Shield boost", "Skill_ShieldBoost", ApBase::Fixed, 3, 2},
    {28, "Channeling", "Skill_Sacrifice", ApBase::Fixed, 5, 2},
    {29, "Calmness", "Skill_Calmness", ApBase::Fixed, 1, 2},
    {30, "Reinforcements", "Skill_Reinforcements", ApBase::Fixed, 3, 10000}, // the whole combat
    {31, "SOS buoy", "Skill_SOSBuoy", ApBase::Fixed, 2, 20},
    {32, "Radio jammer", "Skill_Radio_Interference", ApBase::Fixed, 2, 2},
    {33, "EMP II", "Skill_EMP2", ApBase::Fixed, 5, 2},
    {34, "Focus beam II", "Skill_Focus_Beam2", ApBase::Gun, 3, 2},
    {35, "Disturb II", "Skill_Disturb2", ApBase::Fixed, 2, 2},
    {36, "Ship\u00B4s special ability", "Skill_shipspecial", ApBase::Fixed, 3, 3},
    {37, "Overheated", "Skill_shipspecial", ApBase::Fixed, 0, 2},
    {38, "Ace", "Skill_ace", ApBase::Fixed, 1, 2},
    {39, "Ace of aces", "Skill_aceofaces", ApBase::Fixed, 1, 2},
    {40, "Hit and run", "Skill_hitandrun", ApBase::Fixed, 5, 2},
    {41, "ECM protection", "Skill_shielddecoder", ApBase::Fixed, 3, 2},
    {42, "Cargo drop", "Skill_cargodrop", ApBase::Fixed, 5, 2},
    {43, "Robbery", "Skill_robbery", ApBase::Fixed, 5, 2},
    {44, "Duelist", "Skill_duelist", ApBase::Fixed, 2, 2},
    {45, "Precognition", "Skill_precognition", ApBase::Fixed, 0, 2},
    {46, "Ramming", "Skill_RammingI", ApBase::Fixed, 5, 2},
    {47, "Ramming II", "Skill_RammingII", ApBase::Fixed, 3, 2},
    {48, "Veteran", "Skill_Veteran", ApBase::Fixed, 0, 2},
    {49, "Short circuit", "Skill_shortcircuit", ApBase::Fixed, 3, 2},
    {50, "Boarding ship", "Skill_boardingship", ApBase::Fixed, 5, 2},
    {51, "Energy cage", "Skill_energycage", ApBase::Fixed, 1, 3},
    {52, "Energy cage II", "Skill_energycageII", ApBase::Fixed, 1, 6},
    {53, "Energy flux", "Skill_energyflux", ApBase::Fixed, 3, 3},
    {54, "Invulnerability", "Skill_invulnerability", ApBase::Fixed, 3, 3},
    {55, "Break manouver", "Skill_BreakManouver", ApBase::Fixed, 1, 2},
    {56, "Immelmann", "Skill_Immelmann", ApBase::Fixed, 1, 2},
    {57, "Luck", "Skill_Luck", ApBase::Fixed, 1, 2},
    {58, "ECM reconfigure", "Skill_ECMReconfigure", ApBase::Fixed, 1, 2},
    {59, "Shield reconfigure", "Skill_ShieldReconfigure", ApBase::Fixed, 1, 2},
    {60, "Close distance", "Skill_CloseDistance", ApBase::Fixed, 1, 2},
    {61, "Break out", "Skill_Breakout", ApBase::Fixed, 1, 2},
    {62, "Hide in nebula", "Skill_Hideinnebula", ApBase::Fixed, 5, 2},
    {63, "Arithmetics", "Skill_Arithmetics", ApBase::Fixed, 1, 2},
    {64, "Retreat", "Skill_Retreat", ApBase::Fixed, 5, 2},
    {65, "Security", "Skill_Security", ApBase::Fixed, 1, 2},
    {70, "Audacity", "Skill_Audacity", ApBase::Fixed, 0, 2},
    {71, "EMP hardening", "Skill_EMPhardening", ApBase::Fixed, 1, 2},
    {72, "Luck II", "Skill_Luck2", ApBase::Fixed, 1, 2},
    {73, "ECM reconfigure II", "Skill_ECMReconfigure2", ApBase::Fixed, 1, 2},
    {74, "Shield reconfigure II", "Skill_ShieldReconfigure2", ApBase::Fixed, 1, 2},
    {75, "Audacity II", "Skill_Audacity2", ApBase::Fixed, 0, 2},
    {76, "EMP hardening II", "Skill_EMPhardening2", ApBase::Fixed, 1, 2},
    {80, "Topgun", "Skill_Topgun", ApBase::Fixed, 1, 2},
    {81, "Sharpshooter", "Skill_Sharpshooter", ApBase::Fixed, 0, 1},
    {82, "Launch bombers", "Skill_dropbombers", ApBase::Fixed, 3, 5},
    {83, "Launch interceptor", "Skill_interceptor", ApBase::Fixed, 3, 2},
    {84, "Launch escorts", "Skill_midrangefighter", ApBase::Fixed, 3, 5},
    {85, "Refueling", "Skill_refueling", ApBase::Fixed, 2, 2},
}};

// Abilities have no cost or duration here, only a name and an icon stem.
struct AbilityRow {
    int32_t ability;
    const char* name;
    const char* picture;
};

// Kept apart from the combat skills because the numbers overlap: 10 is Taunt there and Advanced
// criminalistics here.
constexpr std::array<AbilityRow, 41> AbilityTable = {{
    {1, "Trader", "Skill_Trader"},
    {2, "Advanced Trader", "Skill_TraderAdv"},
    {3, "Cargo manager", "Skill_CargoManager"},
    {4, "Advanced cargo manager", "Skill_CargoManagerAdv"},
    {5, "Connections", "Skill_Connections"},
    {6, "Advanced connections", "Skill_ConnectionsAdv"},
    {7, "Tycoon", "Skill_Tycoon"},
    {8, "Advanced Tycoon", "Skill_TycoonAdv"},
    {9, "Criminalistics", "Skill_Criminalistics"},
    {10, "Advanced criminalistics", "Skill_CriminalisticsAdv"},
    {11, "Tracking", "Skill_Tracking"},
    {12, "Advanced tracking", "Skill_TrackingAdv"},
    {13, "Bounty hunter", "Skill_BountyHunter"},
    {14, "Combat patrol", "Skill_CombatPatrol"},
    {15, "Deep space patrol", "Skill_CombatPatrolAdv"},
    {16, "Rewards", "Skill_Rewards"},
    {17, "Advanced rewards", "Skill_RewardsAdv"},
    {18, "Fast recharge", "Skill_FastRecharge"},
    {19, "Rumors", "Skill_Rumors"},
    {20, "Legendary", "Skill_Legendary"},
    {21, "Disguise", "Skill_Disguise"},
    {22, "Advanced disguise", "Skill_DisguiseAdv"},
    {23, "Street rules", "Skill_Streetwise"},
    {24, "Advanced street rules", "Skill_StreetwiseAdv"},
    {25, "Spy", "Skill_Spy"},
    {26, "Traitor", "Skill_Traitor"},
    {27, "Syndicate", "Skill_Syndicate"},
    {28, "Hacker", "Skill_Hacker"},
    {29, "Clean record", "Skill_Cleanrecord"},
    {30, "Amnesty", "Skill_Amnesty"},
    {36, "Ship\u00B4s special ability", "Skill_shipspecial"},
    {37, "Mine detector", "Skill_MineDetector"},
    {38, "Intelligence", "Skill_intelligence"},
    {39, "Pirate buster", "Skill_PirateBuster"},
    {40, "Fleet control", "Skill_battleship"},
    {41, "Plunder", "Skill_Plunder"},
    {42, "Factory owner", "Skill_outpost"},
    {43, "Nuclear warfare", "Skill_NuclearWarfare"},
    {44, "Hyperspace navigation", "Skill_Hyperspacenavigation"},
    {45, "Pirate hideout", "Skill_robbery"},
    {46, "Pirate empire", "Skill_spiderweb"},
}};

// The unused ability numbers between the two blocks still answer a picture.
constexpr int32_t FirstUnusedAbility = 31;
// The range includes this number; 36 has a row of its own again.
constexpr int32_t LastUnusedAbility = 35;
constexpr const char* UnusedAbilityPicture = "Skill_Taunt";

// An unlisted combat skill, such as 66, costs 3 action points rather than nothing.
constexpr int32_t CostOutsideTable = 3;
// Many listed skills also last 2, so this value does not reveal that a number was unknown.
constexpr int32_t DurationOutsideTable = 2;

// Compared for equality, so a rank above 8 would get the normal pictures.
constexpr int32_t HighestRank = 8;
// Goes in front of stems from CombatSkillTable and HighestRankPictures; ability and ship special
// pictures are returned without it.
constexpr const char* LargeLayoutPrefix = "BG_";

// The highest rank fires with better-looking guns, missiles and ECM.
struct AdvancedPicture {
    int32_t skill;
    // A complete stem that replaces the one from CombatSkillTable. The layout prefix and the face
    // ending are still added to it.
    const char* picture;
};

constexpr std::array<AdvancedPicture, 3> HighestRankPictures = {{
    {Skill::FireGuns, "Skill_Fire_GunAdv"},
    {Skill::FireMissiles, "Skill_Fire_MisslesAdv"},
    {Skill::Ecm, "Skill_ECMAdv"},
}};

// Returns a pointer into the constant table, or nullptr for an unlisted number, which each caller
// checks before reading the row.
const CombatSkillRow* FindCombatSkill(int32_t skill)
{
    auto row = std::find_if(CombatSkillTable.begin(), CombatSkillTable.end(),
                            [skill](const CombatSkillRow& r) { return r.skill == skill; });
    return row == CombatSkillTable.end() ? nullptr : &*row;
}

const AbilityRow* FindAbility(int32_t ability)
{
    auto row = std::find_if(AbilityTable.begin(), AbilityTable.end(),
                            [ability](const AbilityRow& r) { return r.ability == ability; });
    return row == AbilityTable.end() ? nullptr : &*row;
}

// Adds the row's extra to the cost of the ship's own equipment, or takes the row's number alone
// for a fixed cost. Focus beam has the base Gun and an extra of 3, so it costs 5 on a ship whose
// gun costs 2, while Scattergun costs 1 with any gun.
int32_t SkillApCost(int32_t skill, const TDataRow& ship)
{
    const CombatSkillRow* row = FindCombatSkill(skill);
    if (!row) return CostOutsideTable;
    const int32_t shipClass = ship[Ship::ShipClass];
    // There is no default label, so a compiler that warns about unhandled enum values will point
    // here when ApBase gets a new one.
    switch (row->apBase) {
    case ApBase::Gun: return GetGunApCost(shipClass, ship[Ship::GunType]) + row->ap;
    case ApBase::Missile: return GetMissileApCost(shipClass, ship[Ship::MissileType]) + row->ap;
    case ApBase::Ecm: return GetEcmApCost(shipClass, ship[Ship::EcmType]) + row->ap;
    case ApBase::Fixed: break;
    }
    return row->ap;
}

// The Active ending is returned after the switch, which gives every path a return value, even for
// a number outside the enum.
const char* FaceEnding(SkillFace face)
{
    switch (face) {
    case SkillFace::On: return "_on.jpg";
    case SkillFace::Off: return "_off.jpg";
    case SkillFace::Over: return "_over.jpg";
    case SkillFace::Active: break;
    }
    return "_ActiveMod.jpg";
}

} // namespace

std::string GetCombatSkillName(int32_t skill)
{
    const CombatSkillRow* row = FindCombatSkill(skill);
    return row ? row->name : "";
}

std::string GetAbilityName(int32_t ability)
{
    const AbilityRow* row = FindAbility(ability);
    return row ? row->name : "";
}

// Picks the stem in steps: an unknown number gives an empty string, a ship special may supply its
// own picture, and otherwise the table's stem is used, with the highest-rank picture and the
// layout prefix applied. For Skill::FireGuns at rank 8 in the large layout the result is
// BG_Skill_Fire_GunAdv.
std::string GetCombatSkillPicture(int32_t skill)
{
    const CombatSkillRow* row = FindCombatSkill(skill);
    // Leaving here keeps an unknown number from ending up as a bare BG_ prefix.
    if (!row) return {};
    if ((skill == Skill::ShipSpecial || skill == Skill::Overheated) && BarShipSpecial >= 1) {
        // The ship special's own picture serves both layouts. A special without a picture keeps
        // the general icon rather than an empty name.
        std::string special = GetShipSpecialPicture(BarShipSpecial);
        if (!special.empty()) return special;
    }
    std::string picture = LargeLayout ? LargeLayoutPrefix : "";
    const char* stem = row->picture;
    // This is the player's rank, whichever ship the skill belongs to.
    if (Player[PlayerF::Rank] == HighestRank) {
        for (const AdvancedPicture& advanced : HighestRankPictures) {
            if (advanced.skill == skill) stem = advanced.picture;
        }
    }
    return picture + stem;
}

std::string GetAbilityPicture(int32_t ability)
{
    // Has to come before the lookup, which finds no row for 31 to 35. GetAbilityName still returns
    // an empty name for them.
    if (ability >= FirstUnusedAbility && ability <= LastUnusedAbility) return UnusedAbilityPicture;
    const AbilityRow* row = FindAbility(ability);
    return row ? row->picture : "";
}

// Skill 6 in the normal layout with SkillFace::On gives Skill_Lock_on.jpg.
std::string GetCombatSkillFace(int32_t skill, SkillFace face)
{
    const std::string stem = GetCombatSkillPicture(skill);
    // Without this test an unknown skill would yield just an ending such as _on.jpg, and callers
    // could no longer detect it with empty().
    return stem.empty() ? stem : stem + FaceEnding(face);
}

std::string GetAbilityFace(int32_t ability, SkillFace face)
{
    const std::string stem = GetAbilityPicture(ability);
    return stem.empty() ? stem : stem + FaceEnding(face);
}

// Takes the special as an argument instead of reading BarShipSpecial. There is no general icon to
// fall back on here: a special without a picture gives an empty string.
std::string GetShipSpecialFace(int32_t special, SkillFace face)
{
    const std::string stem = GetShipSpecialPicture(special);
    return stem.empty() ? stem : stem + FaceEnding(face);
}

// The result follows the player's current equipment for gun, missile and ECM skills, so ask again
// after a change of ship or gear.
int32_t GetPlayerSkillApCost(int32_t skill)
{
    return SkillApCost(skill, PlayerShip);
}

// Uses the enemy's ship row, so the same skill can cost the two sides different amounts.
int32_t GetEnemySkillApCost(int32_t skill)
{
    return SkillApCost(skill, EnemyShip);
}

// Depends on the skill number alone, not on a ship. Reinforcements returns 10000 and Flee returns
// 0.
int32_t GetCombatSkillDuration(int32_t skill)
{
    const CombatSkillRow* row = FindCombatSkill(skill);
    return row ? row->duration : DurationOutsideTable;
}

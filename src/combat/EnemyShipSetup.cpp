/*
 * Fills the shared enemy ship record and skill flags for a new fight. BuildEnemyShipRecord goes
 * first, as it clears equipment and skills and sets the class, kind and faction that the later
 * functions read. FitEnemyEquipment and GiveEnemyCombatSkills then draw on tables by level, and
 * ApplyEnemyFixUps follows both because it can override the guns, missiles and reinforcement
 * countdown they set.
 */
#include "combat/EnemyShipSetup.h"

#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

constexpr int32_t ReinforcementsInReach = 8;
constexpr int32_t NoReinforcements = -1;
constexpr int32_t EnemyPlace = 2;             // the enemy's location and system fields
constexpr int32_t LoanedBattleDroids = 6;
constexpr int32_t DefaultEcm = 1;
constexpr int32_t DefaultTargeting = 1;
constexpr int32_t PirateUpgrade = CargoUpgrades::Cloaking;
constexpr int32_t AlienFaction = 4;
constexpr int32_t LastTutorialGunStep = 13;
constexpr int32_t FirstTutorialGunStep = 12;
constexpr int32_t TutorialEnemyGun = 1;
constexpr int32_t TraderHeavyMissiles = 7;
constexpr int32_t TraderHeavyMissileChance = 31;
// Guns a battleship can mount; any other becomes the first.
constexpr int32_t BattleshipGun = 4;
constexpr int32_t BattleshipGun2 = 8;
// Classes that carry no guns whatever their table says.
constexpr int32_t TreasureShip = 23;
constexpr int32_t CruiseMissile = 28;
constexpr int32_t AsteroidBase = 29;
constexpr int32_t PirateBase = 30;

// Gun by r = Random(100): the upper bound of r for each gun, in order.
struct GunBand {
    int32_t upTo;
    int32_t gun;
};
struct EquipmentRow {
    std::vector<GunBand> guns;
    int32_t missiles;
};
// The row is the size class less 1. In the row for size 3 a draw of 50 still gives gun 1 and 51
// gives gun 7, as each bound is inclusive.
const EquipmentRow EquipmentBySize[] = {
    {{{60, 0}, {80, 1}, {99, 9}}, 0},
    {{{60, 0}, {80, 1}, {99, 9}}, 4},
    {{{30, 0}, {50, 1}, {80, 7}, {99, 9}}, 5},
    {{{30, 0}, {50, 6}, {80, 7}, {99, 9}}, 5},
    {{{30, 4}, {50, 8}, {80, 7}, {99, 9}}, 5},
};
// Battleships carry the heavier missiles with the second draw above this.
constexpr int32_t BattleshipMissileBand = 70;
constexpr int32_t BattleshipHeavyMissiles = 10;

// An enemy gets the common list plus one of the other two: alien for the alien faction, others for
// the rest.
struct SkillRow {
    std::vector<int32_t> common, alien, others;
};
// By level band (1, 2, 3 and 4) and kind (trader, military, pirate); every row has 1, 2, 3 too.
const SkillRow SkillsByLevel[3][3] = {
    {{{5, 10, 11, 22, 27}, {45}, {44}},
     {{6, 10, 81}, {45, 51}, {4, 7, 44}},
     {{7, 12, 13, 14, 81}, {45}, {44}}},
    {{{5, 10, 11, 23, 24, 27, 31, 46}, {45, 54}, {44}},
     {{6, 7, 10, 12, 16, 21, 81}, {45, 51}, {4, 44}},
     {{7, 12, 13, 14, 15, 16, 46, 81}, {45}, {44}}},
    {{{5, 10, 11, 18, 23, 25, 27, 31, 47}, {45, 52, 54}, {26, 44}},
     {{5, 6, 7, 9, 12, 16, 20, 31, 80, 81}, {21, 45, 52}, {4, 44}},
     {{7, 12, 13, 14, 17, 32, 33, 46, 80, 81}, {45}, {44}}},
};
const std::initializer_list<int32_t> SkillsOfEveryEnemy = {55, 56, 58, 59, 70, 71, 73, 74, 75, 76};
const std::initializer_list<int32_t> SkillsNoEnemyHas = {57, 72};
const std::initializer_list<int32_t> SkillsBombersLack = {4, 7, 8, 15, 17, 28, 34, 51, 52, 53, 81};
const std::initializer_list<int32_t> CarrierSkills = {82, 83, 84, 85};

int32_t EnemyClassValue(int32_t attribute) { return GetShipClassValue(EnemyShip[Ship::ShipClass], attribute); }

bool ValidLevel(int32_t level) { return level >= 1 && level <= 4; }

// The first band that reaches r wins, so the bounds must rise along the row. A draw past the last
// bound gives gun 0.
int32_t GunFor(const EquipmentRow& row, int32_t r)
{
    for (const GunBand& band : row.guns)
        if (r <= band.upTo) return band.gun;
    return 0;
}

void SetSkills(std::initializer_list<int32_t> skills, int32_t value)
{
    for (int32_t skill : skills) EnemyCombatSkills[skill] = value;
}

void SetSkills(const std::vector<int32_t>& skills)
{
    for (int32_t skill : skills) EnemyCombatSkills[skill] = 1;
}

// The class table is read for the ship in EnemyShip, not for the argument, so shipClass has to be
// that ship's class.
bool GunlessClass(int32_t shipClass)
{
    return EnemyClassValue(ShipAttr::GunDamage) == 0 || EnemyClassValue(ShipAttr::Formation) > 0 ||
           shipClass == StarbaseClass || shipClass == TreasureShip || shipClass == CruiseMissile ||
           shipClass == AsteroidBase || shipClass == PirateBase;
}

} // namespace

void BuildEnemyShipRecord(int32_t enemyShipType, int32_t faction, int32_t enemyKind)
{
    std::fill(EnemyCombatSkills + 1, EnemyCombatSkills + LastDataField + 1, 0);
    std::fill(EnemySkillBar + 1, EnemySkillBar + BarSlots, 0);
    TDataRow& enemy = EnemyShip;
    enemy[Ship::InPlay] = 1;
    // EnemyClassValue reads this field, so it has to be set before the first class lookup.
    enemy[Ship::ShipClass] = enemyShipType;
    enemy[Ship::ActionPoints] = EnemyClassValue(ShipAttr::ActionPoints);
    enemy[Ship::ReinforcementCountdown] = NoReinforcements;
    enemy[Ship::EnemyKind] = enemyKind;
    enemy[Ship::Faction] = faction;
    enemy[Ship::Location] = EnemyPlace;
    enemy[Ship::System] = EnemyPlace;

    enemy[Ship::Crewmen] = std::max(1, EnemyClassValue(ShipAttr::MinCrew));
    // Marines fill the room between the least and the greatest crew. With 10 and 50 a trader has
    // 40, halved to 20, and draws its droids with Random(4); 3 droids leave 17 marines.
    enemy[Ship::Marines] = std::max(0, EnemyClassValue(ShipAttr::MaxCrew) - enemy[Ship::Crewmen]);
    if (enemyKind == EnemyKind::Trader || enemyKind == EnemyKind::Pirate) enemy[Ship::Marines] /= 2;
    enemy[Ship::BattleDroids] = Random(enemy[Ship::Marines] / 6 + 1);
    enemy[Ship::Marines] -= enemy[Ship::BattleDroids];
    // Added after the marines are reduced, so the loaned droids take no marine's place.
    if (EnemyClassValue(ShipAttr::Special) == ShipSpecial::BattleDroids) enemy[Ship::BattleDroids] += LoanedBattleDroids;

    enemy[Ship::ClearedWithEquipment] = 0;
    enemy[Ship::Shields] = GetShipMaxShields(enemyShipType, EnemySide);
    for (int field : {Ship::MissileType, Ship::GunType, Ship::EcmType, Ship::TargetingComputer, Ship::EngineType,
                      Ship::CargoUpgrade, Ship::ShieldBoostUsed, Ship::ChannelingUsed, Ship::RechargeUsed,
                      Ship::MissileReload, Ship::SpecialCooldown, Ship::GunSpecialCounter})
        enemy[field] = 0;
    // Needs the upgrade field cleared above, so that the capacity is that of a ship without an
    // upgrade.
    enemy[Ship::CargoCapacity] = GetCargoCapacity(enemyShipType, enemy[Ship::CargoUpgrade]);
}

void FitEnemyEquipment(int32_t level)
{
    // The defaults come first: an invalid level or a size outside 1 to 5 leaves gun 0 and missile
    // 0 with the default ECM and targeting computer.
    EnemyShip[Ship::GunType] = 0;
    EnemyShip[Ship::MissileType] = 0;
    EnemyShip[Ship::EcmType] = DefaultEcm;
    EnemyShip[Ship::TargetingComputer] = DefaultTargeting;
    const int32_t size = EnemyClassValue(ShipAttr::SizeClass);
    if (!ValidLevel(level) || size < 1 || size > 5) return;
    const EquipmentRow& row = EquipmentBySize[size - 1];
    EnemyShip[Ship::GunType] = GunFor(row, Random(100));
    EnemyShip[Ship::MissileType] = row.missiles;
    if (size == 5 && Random(100) > BattleshipMissileBand) EnemyShip[Ship::MissileType] = BattleshipHeavyMissiles;
}

void GiveEnemyCombatSkills(int32_t level)
{
    const int32_t kind = EnemyShip[Ship::EnemyKind];
    if (ValidLevel(level) && kind >= EnemyKind::Trader && kind <= EnemyKind::Pirate) {
        // Level 4 shares the third row. Kind less 1 is the column, which relies on the kinds
        // running from 1 to 3 in the table's order.
        const SkillRow& row = SkillsByLevel[std::min(level, 3) - 1][kind - 1];
        SetSkills({Skill::FireGuns, Skill::FireMissiles, Skill::Ecm}, 1);
        SetSkills(row.common);
        SetSkills(EnemyShip[Ship::Faction] == AlienFaction ? row.alien : row.others);
        EnemyShip[Ship::ReinforcementCountdown] = kind == EnemyKind::Trader ? ReinforcementsInReach : NoReinforcements;
        // Each pirate row holds skill 14, the cloak, which EscapeRefused turns down without a
        // cloaking device on board.
        if (kind == EnemyKind::Pirate) EnemyShip[Ship::CargoUpgrade] = PirateUpgrade;
    }
    // From here on the lists apply to any kind and level, and they follow the tables so that the
    // clearing wins: a bomber loses skills 7 and 81 even though the pirate rows set them.
    SetSkills(SkillsOfEveryEnemy, 1);
    SetSkills(SkillsNoEnemyHas, 0);
    if (EnemyClassValue(ShipAttr::Bomber) == 1) {
        EnemyCombatSkills[Skill::EcmProtection] = 1;
        SetSkills(SkillsBombersLack, 0);
    }
    if (EnemyClassValue(ShipAttr::Carrier) == 1) SetSkills(CarrierSkills, 1);
}

void ApplyEnemyFixUps()
{
    TDataRow& enemy = EnemyShip;
    const int32_t size = EnemyClassValue(ShipAttr::SizeClass);
    if (TutorialActive && (TutorialStep == FirstTutorialGunStep || TutorialStep == LastTutorialGunStep))
        enemy[Ship::GunType] = TutorialEnemyGun;
    const int32_t system = PlayerShip[Ship::System];
    // In a system owned by the enemy's faction the countdown is set for each kind, replacing the
    // -1 of military ships and pirates. The range test keeps the index within StarSystems.
    if (system >= 0 && system < SystemSlots && StarSystems[system][Sys::Owner] == enemy[Ship::Faction])
        enemy[Ship::ReinforcementCountdown] = ReinforcementsInReach;
    if (size == 4 && enemy[Ship::EnemyKind] == EnemyKind::Trader && Random(100) < TraderHeavyMissileChance)
        enemy[Ship::MissileType] = TraderHeavyMissiles;
    // For the size 5 row this turns guns 7 and 9 into 4, so draws from 51 up end with the same gun
    // as those up to 30.
    if (size == 5 && enemy[Ship::GunType] != BattleshipGun && enemy[Ship::GunType] != BattleshipGun2)
        enemy[Ship::GunType] = BattleshipGun;
    const int32_t shipClass = enemy[Ship::ShipClass];
    // Follows the tutorial and battleship rules so that a gunless class does not keep a gun they
    // gave it.
    if (GunlessClass(shipClass)) enemy[Ship::GunType] = 0;
    // Empties the bar from slot 0 on, while the flags in EnemyCombatSkills stay as they are.
    if (shipClass == CruiseMissile) std::fill(EnemySkillBar, EnemySkillBar + BarSlots, 0);
}

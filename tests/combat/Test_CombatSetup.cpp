/*
 * Starts combats over and over through StartShipCombat and checks the global state it leaves
 * behind: ship records, skill tables, skill bars, the combat event and the log. Inputs such as
 * level, kind, faction and ship class go in as arguments or as globals written just before the
 * call, so the order "set up, start, inspect" matters throughout. Rule tables cover outcomes that
 * are fixed, while random outcomes are judged over many seeds, either as a range that must hold on
 * each run or as a frequency with a tolerance. EnemyCombatLevel and FillRandomBarSlots are also
 * called directly, to look at one rule without a whole combat around it.
 */
#include "combat/CombatFixture.h"
#include "combat/CombatLog.h"
#include "combat/CombatSetup.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/RandomSkillBar.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

using CombatSetup = CombatFixture;

constexpr int32_t Corvette = 6;      // size 2
constexpr int32_t Frigate = 9;       // size 3
constexpr int32_t Battleship = 16;   // size 5
constexpr int32_t TreasureShip = 23;
constexpr int32_t BomberClass = 26;
constexpr int32_t CruiseMissile = 28;
constexpr int32_t CarrierClass = 34;
constexpr int32_t Alien = Fac::Dedivez;
constexpr int32_t Human = Fac::Federation;

// The random slots run from FirstRandom to LastRandom inclusive, and std::count stops before its
// end pointer, hence the + 1. Without it a skill in the last slot would go uncounted.
int32_t CountOnRandomSlots(const int32_t* bar, int32_t skill)
{
    return static_cast<int32_t>(std::count(bar + BarSlot::FirstRandom, bar + BarSlot::LastRandom + 1, skill));
}

} // namespace

// The rows run one after another without clearing the skill table, so a "lacks" entry also catches
// a skill left over from the row before. Row one, a human trader, must have skill 44, and row two,
// an alien warship, must have lost it.
TEST_F(CombatSetup, EnemySkillsFollowLevelKindAndFaction)
{
    struct Case {
        int32_t level, kind, faction;
        // Samples, not complete lists: a skill in neither list goes unchecked. Higher levels do
        // not simply add to lower ones, as a pirate has 15 but not 17 at level 2, and 17 but not
        // 15 at level 4.
        std::vector<int32_t> has, lacks;
        // 8 means help is on its way and -1 that none will come. In this table the traders get 8
        // and the warships and pirates -1, whatever their level.
        int32_t reinforcements;
    };
    const Case cases[] = {
        {1, EnemyKind::Trader, Human, {1, 2, 3, 5, 10, 11, 22, 27, 44}, {45, 6, 23}, 8},
        {1, EnemyKind::Military, Alien, {6, 10, 81, 45, 51}, {4, 7, 44}, -1},
        {1, EnemyKind::Pirate, Human, {7, 12, 13, 14, 81, 44}, {45, 15}, -1},
        {2, EnemyKind::Trader, Alien, {23, 24, 31, 46, 45, 54}, {44, 22}, 8},
        {2, EnemyKind::Military, Human, {7, 12, 16, 21, 4, 44}, {45, 51}, -1},
        {2, EnemyKind::Pirate, Human, {15, 16, 46, 44}, {45, 17}, -1},
        {3, EnemyKind::Trader, Alien, {18, 25, 47, 45, 52, 54}, {26, 44}, 8},
        {3, EnemyKind::Trader, Human, {18, 25, 47, 26, 44}, {45, 52}, 8},
        {4, EnemyKind::Military, Human, {5, 9, 20, 31, 80, 4, 44}, {21, 45}, -1},
        {4, EnemyKind::Military, Alien, {21, 45, 52}, {4, 44}, -1},
        {4, EnemyKind::Pirate, Human, {17, 32, 33, 80}, {15, 45}, -1},
        // Only a caller asks for a level outside 1..4: the common skills alone.
        {5, EnemyKind::Military, Human, {55, 56, 58, 59, 70, 71, 73, 74, 75, 76}, {1, 2, 3, 6, 57, 72}, -1},
    };
    for (const Case& c : cases) {
        StartShipCombat(Corvette, c.faction, c.kind, c.level);
        for (int32_t skill : c.has) EXPECT_EQ(EnemyCombatSkills[skill], 1) << c.level << "/" << c.kind << " " << skill;
        for (int32_t skill : c.lacks) EXPECT_EQ(EnemyCombatSkills[skill], 0) << c.level << "/" << c.kind << " " << skill;
        EXPECT_EQ(EnemyShip[Ship::ReinforcementCountdown], c.reinforcements) << c.level << "/" << c.kind;
        // A pirate row is followed by rows of other kinds, so the start must write the 0 as well
        // as the 3; a value kept from the previous enemy would fail here.
        EXPECT_EQ(EnemyShip[Ship::CargoUpgrade], c.kind == EnemyKind::Pirate && c.level <= 4 ? 3 : 0);
    }
}

// The level grows with the player's experience (1, 7, 15 and 19 give 1 to 4 here) and gains from
// circumstances, but those gains stop at 4. The argument works as a lower bound: 1 leaves a
// computed 3 alone, 3 lifts a novice's 1 to 3, and 6 passes through above the cap. The fleet
// officer is the exception, getting 2 despite experience 20 and argument 4.
TEST_F(CombatSetup, EnemyLevelComesFromExperienceCircumstancesAndTheArgument)
{
    struct Case {
        const char* name;
        int32_t experience, profession;
        // Only the "capped" row sets both flags. Its experience of 20 is already worth level 4, so
        // the row shows that neither flag can push the result further.
        bool veteran, wantedPirateOnSensors;
        int32_t shipClass, argument, level;
    };
    const Case cases[] = {
        {"novice", 1, Profession::FreeTrader, false, false, Corvette, 0, 1},
        {"experienced", 7, Profession::FreeTrader, false, false, Corvette, 0, 2},
        {"seasoned", 15, Profession::FreeTrader, false, false, Corvette, 1, 3},
        {"veteran captain", 19, Profession::FreeTrader, false, false, Corvette, 2, 4},
        {"veteran mode", 1, Profession::FreeTrader, true, false, Corvette, 0, 2},
        {"capped", 20, Profession::FreeTrader, true, true, Corvette, 0, 4},
        {"argument above stays", 1, Profession::FreeTrader, false, false, Corvette, 3, 3},
        {"story level stays", 1, Profession::FreeTrader, false, false, Corvette, 6, 6},
        {"big ship", 1, Profession::FreeTrader, false, false, Battleship, 0, 2},
        {"fleet officer", 20, Profession::FleetOfficer, false, false, Corvette, 4, 2},
        {"bounty hunter", 1, Profession::BountyHunter, false, false, Corvette, 0, 2},
        {"bounty hunter keeps more", 20, Profession::BountyHunter, false, false, Corvette, 0, 4},
    };
    for (const Case& c : cases) {
        Player[PlayerF::Level] = c.experience;
        Player[PlayerF::Profession] = c.profession;
        VeteranMode = c.veteran ? 1 : 0;
        // Contact record 3 is filled the same way for each row; this index alone decides whether
        // the wanted pirate plays a part.
        AttackedRadarContact = c.wantedPirateOnSensors ? 3 : 0;
        RadarContacts[3][Radar::Present] = 1;
        RadarContacts[3][Radar::Kind] = Radar::KindPirate;
        RadarContacts[3][Radar::Speciality] = 2;
        EXPECT_EQ(EnemyCombatLevel(c.shipClass, c.argument), c.level) << c.name;
    }
}

TEST_F(CombatSetup, BombersAndCarriersChangeTheirSkills)
{
    // A human level 2 warship in a corvette has skills 4 and 7 according to the table in the first
    // test, so losing them here is the work of the bomber class.
    StartShipCombat(BomberClass, Human, EnemyKind::Military, 2);
    EXPECT_EQ(EnemyCombatSkills[Skill::EcmProtection], 1);
    for (int32_t lost : {4, 7, 81}) EXPECT_EQ(EnemyCombatSkills[lost], 0) << lost;
    EXPECT_EQ(EnemyCombatSkills[Skill::LaunchBombers], 0);

    // The player's class has to be in place before the start, since the bar and skills of both
    // sides are inspected after it and both ships must count as carriers by then.
    PlayerShip[Ship::ShipClass] = CarrierClass;
    StartShipCombat(CarrierClass, Human, EnemyKind::Military, 2);
    for (int32_t skill = Skill::LaunchBombers; skill <= Skill::Refueling; ++skill) {
        EXPECT_EQ(EnemyCombatSkills[skill], 1) << skill;
        EXPECT_EQ(PlayerCombatSkills[skill], 1) << skill;
    }
    EXPECT_EQ(SkillBar[BarSlot::ShipSpecial], Skill::ShipSpecial);
    EXPECT_EQ(EnemySkillBar[BarSlot::ShipSpecial], Skill::ShipSpecial);
}

// Long range overrides the usual equipment, so the expectations split on the rolled event. The
// three combats of one seed draw from the same random sequence, which makes the second and third
// depend on what the first one consumed.
TEST_F(CombatSetup, EquipmentByClassAndTheLongRangeEvent)
{
    std::map<int32_t, int32_t> battleshipGuns, treasureGuns;
    int32_t longRangeCorvettes = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        StartShipCombat(Battleship, Human, EnemyKind::Military, 2);
        const bool longRange = CombatEvent[CombatEv::InForce] == 1 && CombatEvent[CombatEv::Type] == CombatEventType::LongRange;
        ++battleshipGuns[EnemyShip[Ship::GunType]];
        if (longRange) {
            EXPECT_EQ(EnemyShip[Ship::GunType], 9);
            EXPECT_EQ(EnemyShip[Ship::MissileType], 6);
        } else {
            EXPECT_TRUE(EnemyShip[Ship::GunType] == 4 || EnemyShip[Ship::GunType] == 8) << EnemyShip[Ship::GunType];
            EXPECT_TRUE(EnemyShip[Ship::MissileType] == 5 || EnemyShip[Ship::MissileType] == 10);
        }
        EXPECT_EQ(EnemyShip[Ship::EcmType], 1);
        EXPECT_EQ(EnemyShip[Ship::TargetingComputer], 1);

        StartShipCombat(TreasureShip, Human, EnemyKind::Trader, 2);
        const bool treasureLongRange = CombatEvent[CombatEv::Type] == CombatEventType::LongRange;
        // The treasure ship is unarmed by class, and the long-range gun is still fitted to it.
        EXPECT_EQ(EnemyShip[Ship::GunType], treasureLongRange ? 9 : 0);

        StartShipCombat(Corvette, Human, EnemyKind::Military, 1);
        if (CombatEvent[CombatEv::Type] == CombatEventType::LongRange) {
            ++longRangeCorvettes;
            EXPECT_EQ(EnemyShip[Ship::GunType], 9);
            EXPECT_EQ(EnemyShip[Ship::MissileType], 4);  // a corvette keeps its missiles
        }
    }
    // The either-or checks above would also pass if one gun were never chosen, or if no corvette
    // ever met long range. These counts make sure that both guns and the special branch really
    // came up.
    EXPECT_GT(battleshipGuns[4], 0);
    EXPECT_GT(battleshipGuns[8], 0);
    EXPECT_GT(longRangeCorvettes, 0);
}

// About 30 in 100 combats should roll an event, and about 45 in 100 of those long range. With 4000
// combats that is 1200 events, give or take 160; at exactly 1200 events, long range should account
// for 540, give or take 80.
TEST_F(CombatSetup, TheEventRollGivesLongRangeMostAndSparesMissilesAndBases)
{
    std::map<int32_t, int32_t> types;
    const int32_t combats = 4000;
    for (uint64_t seed = 1; seed <= combats; ++seed) {
        SeedRandom(seed);
        StartShipCombat(Frigate, Human, EnemyKind::Military, 1);
        if (CombatEvent[CombatEv::InForce] == 1) ++types[CombatEvent[CombatEv::Type]];
    }
    int32_t events = 0;
    for (const auto& [type, count] : types) {
        EXPECT_GE(type, 1);
        EXPECT_LE(type, CombatEventType::Last);
        events += count;
    }
    EXPECT_NEAR(events, combats * 30 / 100, combats / 25);
    EXPECT_NEAR(types[CombatEventType::LongRange], events * 45 / 100, events / 15);
    // Twelve different types must have turned up, so a type that can no longer be rolled fails
    // here even if the totals still fit.
    EXPECT_EQ(types.size(), 12u);

    // These classes must never get an event. One lucky seed proves nothing when most combats have
    // none anyway, so each class goes through 100 seeds; ASSERT ends the test at the first event
    // instead of repeating the failure.
    for (int32_t shipClass : {StarbaseClass, CruiseMissile, 29, 30, 31})
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            SeedRandom(seed);
            StartShipCombat(shipClass, Human, EnemyKind::Military, 2);
            ASSERT_EQ(CombatEvent[CombatEv::InForce], 0) << shipClass;
            if (shipClass == CruiseMissile) {
                // A cruise missile has no skills to play, so its whole bar must be empty, the
                // fixed slots included.
                EXPECT_TRUE(std::all_of(EnemySkillBar, EnemySkillBar + BarSlots, [](int32_t s) { return s == 0; }));
            }
        }
}

// The player can count on help in space of his own faction unless he is wanted there. In foreign
// space he needs a patrol ability: combat patrol works only in peace, deep space patrol in war
// too, but being wanted cancels even that one.
TEST_F(CombatSetup, PlayerShipIsReadiedWithItsBarAndReinforcements)
{
    struct Case {
        const char* name;
        int32_t faction, criminalDays, atWar;
        int32_t ability;
        int32_t countdown;
    };
    const int32_t owner = Fac::Coalition;
    const Case cases[] = {
        {"own space", owner, 0, 0, 0, 8},
        {"own space, wanted", owner, 5, 0, 0, -1},
        {"foreign space", Human, 0, 0, 0, -1},
        {"combat patrol at peace", Human, 0, 0, Ability::CombatPatrol, 8},
        {"combat patrol at war", Human, 0, 1, Ability::CombatPatrol, -1},
        {"deep space patrol at war", Human, 0, 1, Ability::DeepSpacePatrol, 8},
        {"deep space patrol, wanted", Human, 3, 0, Ability::DeepSpacePatrol, -1},
    };
    for (const Case& c : cases) {
        Player[PlayerF::Faction] = c.faction;
        // The two conditions live in different records: the criminal flag in that of the system's
        // owner, the war flag in that of the player's faction, indexed by the owner.
        Factions[owner][Fac::CriminalFlag] = c.criminalDays;
        Factions[c.faction][Fac::AtWar(owner)] = c.atWar;
        std::fill(PlayerAbilities, PlayerAbilities + AbilitySlots, 0);
        if (c.ability) PlayerAbilities[c.ability] = 1;
        // Deliberately stale values, so that the zeros checked after the loop can only come from
        // the start of the combat.
        PlayerShip[Ship::MissileReload] = PlayerShip[Ship::RechargeUsed] = 3;
        StartShipCombat(Corvette, Human, EnemyKind::Military, 1);
        EXPECT_EQ(PlayerShip[Ship::ReinforcementCountdown], c.countdown) << c.name;
        Factions[c.faction][Fac::AtWar(owner)] = 0;
    }
    // From here on the state left by the last row is examined; these values do not vary with the
    // row's faction or ability.
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], GetShipClassValue(PlayerClass, ShipAttr::ActionPoints));
    EXPECT_EQ(PlayerShip[Ship::MissileReload], 0);
    EXPECT_EQ(PlayerShip[Ship::RechargeUsed], 0);
    EXPECT_EQ(CombatTurn, 0);
    EXPECT_EQ((std::vector<int32_t>{SkillBar[1], SkillBar[2], SkillBar[3]}), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(SkillBar[BarSlot::ShipSpecial], Skill::ShipSpecial);  // the corvette has a special
    EXPECT_EQ(PlayerCombatSkills[Skill::ShipSpecial], 1);

    const std::string log = CombatLogText();
    EXPECT_NE(log.find("Enemy encounter. " + GetShipClassName(Corvette) + " class."), std::string::npos);
    EXPECT_NE(log.find("Turn No. 0\n"), std::string::npos);
    EXPECT_NE(log.find("Your shields: 100/100% ("), std::string::npos);
    EXPECT_NE(log.find("Enemy shields shields: 100/100% ("), std::string::npos);
}

// With skills 4 to 85 learned the pool is far larger than the bar, so a repeated skill is the
// draw's doing and not a lack of choice.
TEST_F(CombatSetup, RandomBarHoldsNoSkillThriceAndAtMostFourTricks)
{
    for (int32_t skill = 4; skill <= 85; ++skill) PlayerCombatSkills[skill] = 1;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        std::fill(SkillBar, SkillBar + BarSlots, 0);
        FillRandomBarSlots(PlayerCombatSide());
        int32_t tricks = 0;
        for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::LastRandom; ++slot) {
            const int32_t skill = SkillBar[slot];
            // Zero marks an empty slot and may therefore repeat up to seven times; a real skill
            // may appear twice at most.
            EXPECT_LE(CountOnRandomSlots(SkillBar, skill), skill == 0 ? 7 : 2) << skill;
            EXPECT_NE(skill, Skill::ShipSpecial);
            EXPECT_NE(skill, Skill::ShortCircuit);
            EXPECT_FALSE(skill >= Skill::CloseDistance && skill <= Skill::Security) << skill;
            if ((skill >= 55 && skill <= 59) || skill == 70 || skill == 71) ++tricks;
        }
        EXPECT_LE(tricks, 4);
        // The bar was zeroed before the draw, so a value here would mean that the filling strayed
        // outside the random slots.
        EXPECT_EQ(SkillBar[BarSlot::EventSkill], 0);
    }
}

// Three draws per seed, each under a different condition. Bar and effects are reset between them,
// because the draw reads both and one condition would otherwise colour the next.
TEST_F(CombatSetup, RandomBarPreferencesActOnTheDraw)
{
    for (int32_t skill : {5, 6, 7, 10, 13, 50, 57, 58, 80, 81}) PlayerCombatSkills[skill] = 1;
    struct Tally {
        int32_t targetLockFirst = 0, boardingOnBar = 0, aboveLuck = 0;
    } tally;
    const int32_t draws = 400;
    for (uint64_t seed = 1; seed <= draws; ++seed) {
        SeedRandom(seed);
        ClearAllEffects();
        std::fill(SkillBar, SkillBar + BarSlots, 0);
        SkillBar[BarSlot::ShipSpecial] = Skill::FocusBeam;  // focus beam on the bar favours target lock
        FillRandomBarSlots(PlayerCombatSide());
        if (SkillBar[BarSlot::FirstRandom] == Skill::TargetLock) ++tally.targetLockFirst;

        std::fill(SkillBar, SkillBar + BarSlots, 0);
        AddPlayerEffect(Skill::Emp);  // the enemy is stunned: boarding pushes in
        FillRandomBarSlots(PlayerCombatSide());
        if (CountOnRandomSlots(SkillBar, Skill::BoardingShip) > 0) ++tally.boardingOnBar;

        // The stun must end first, or boarding would still be pushed onto the bar in the draw that
        // looks at Luck.
        ClearAllEffects();
        std::fill(SkillBar, SkillBar + BarSlots, 0);
        SkillBar[BarSlot::Ecm] = Skill::Luck;
        FillRandomBarSlots(PlayerCombatSide());
        for (int32_t slot = BarSlot::FirstRandom; slot <= BarSlot::LastRandom; ++slot)
            if (SkillBar[slot] > Skill::Luck) ++tally.aboveLuck;
    }
    // Target lock is merely favoured, so leading in more than 200 of 400 draws is enough. The
    // other two are firm rules: boarding appears in all 400, and a skill numbered above Luck in
    // none.
    EXPECT_GT(tally.targetLockFirst, draws / 2);
    EXPECT_EQ(tally.boardingOnBar, draws);
    EXPECT_EQ(tally.aboveLuck, 0);
}

// Covers adjustments that depend on more than the enemy's class and level: the tutorial, the owner
// of the system, and a chance of heavier missiles.
TEST_F(CombatSetup, LastFixUpsArmTheTutorialEnemyAndCallHomeReinforcements)
{
    TutorialActive = 1;
    TutorialStep = 12;
    StartShipCombat(Corvette, Human, EnemyKind::Military, 1);
    const bool longRange = CombatEvent[CombatEv::Type] == CombatEventType::LongRange;
    EXPECT_EQ(EnemyShip[Ship::GunType], longRange ? 9 : 1);
    // Switched off at once, since the combats below must run under ordinary rules.
    TutorialActive = 0;

    StarSystems[HomeSystem][Sys::Owner] = Human;  // the enemy fights at home
    StartShipCombat(Corvette, Human, EnemyKind::Pirate, 1);
    // A pirate normally gets -1, as the first test shows; fighting in a system of his own faction
    // turns that into 8.
    EXPECT_EQ(EnemyShip[Ship::ReinforcementCountdown], 8);

    // A size-4 trader carries the heavy missiles about one time in three (unless long range rearms it).
    int32_t heavyMissiles = 0, combats = 0;
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        StartShipCombat(14, Fac::Coalition, EnemyKind::Trader, 2);
        if (CombatEvent[CombatEv::Type] == CombatEventType::LongRange) continue;
        ++combats;
        if (EnemyShip[Ship::MissileType] == 7) ++heavyMissiles;
    }
    // Long-range combats are left out of the total as well as the hits, so the share refers to
    // ordinary ones. With 860 of them, 266 should have missile type 7, give or take 43.
    EXPECT_NEAR(heavyMissiles, combats * 31 / 100, combats / 20);
}

// Indexes below zero, just past the end and far beyond it must be treated as "no such system" and
// "no such contact": no help for either side, and the plain level 1 of a novice.
TEST_F(CombatSetup, OutOfRangeSystemsAndContactsStartAnOrdinaryCombat)
{
    for (int32_t system : {-3, SystemSlots, 5000}) {
        PlayerShip[Ship::System] = system;
        AttackedRadarContact = system;
        StartShipCombat(Corvette, Human, EnemyKind::Pirate, 1);
        EXPECT_EQ(PlayerShip[Ship::ReinforcementCountdown], -1) << system;
        EXPECT_EQ(EnemyShip[Ship::ReinforcementCountdown], -1) << system;
        EXPECT_EQ(EnemyCombatLevel(Corvette, 0), 1) << system;
    }
}

/*
 * Checks how the figures, prices and texts of guns, missiles, engines, targeting computers, ECM
 * systems and cargo upgrades follow from a ship class and an equipment type. Most lookups use only
 * these two arguments, and a type outside the table gives a neutral value or an empty text. Cargo
 * capacity, the ship row's shield rule and the spy sensor check also read the global player ship
 * or abilities, so their tests run on a fixture that zeroes both first. The text tests reach all
 * six kinds through one table of function pointers.
 */
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Classes used below, with the attributes the equipment derives from.
constexpr int32_t Starwolf = 1;   // fighter: guns 45/12/2, missiles 40/4, speed 200
constexpr int32_t Shadowcat = 6;  // corvette: missiles 80/4
constexpr int32_t Patton = 9;     // destroyer: guns 45/60/2, missiles 140/4
constexpr int32_t Galaxy = 14;    // freighter: cargo 1000
constexpr int32_t Marauder = 16;  // battleship
constexpr int32_t Gettysburg = 17; // battleship: shields 2500, crew 125
constexpr int32_t Orca = 26;      // corvette without guns
constexpr int32_t CruiseMissile = 28;

// Non-combat abilities that enlarge the cargo space.
constexpr int CargoManager = 3;
constexpr int AdvancedCargoManager = 4;

class EquipmentTables : public ::testing::Test {
protected:
    // The player arrays are global and keep their values between tests, so a leftover engine or
    // ability would change the next result. Tests that read player state must use this fixture;
    // the plain ones do not reset it.
    void SetUp() override
    {
        PlayerShip.fill(0);
        for (int32_t& ability : PlayerAbilities) ability = 0;
    }
};

TEST(GunTable, NameCarriesTheCalibreOfTheSizeClass)
{
    struct Case {
        int32_t shipClass;
        int32_t type;
        const char* name;
    };
    // The calibre comes from the class and the gun together, so Quantum is 38 cm on a freighter
    // and 120 cm on a battleship. Classes 0 and 43 have no calibre and give the bare name, while a
    // type outside the table gives an empty string whatever the class.
    const Case cases[] = {
        {Starwolf, 0, "Laser (8 cm)"},          {Patton, 4, "Quantum (80 cm)"},
        {Galaxy, 4, "Quantum (38 cm)"},         {Marauder, 4, "Quantum (120 cm)"},
        {Shadowcat, 1, "Turbo-Laser (8 cm)"},   {-1, 2, "Fusion (105 cm)"},
        {Galaxy, 6, "Leech (42 cm)"},           {Galaxy, 7, "Disruptor (38 cm)"},
        {Patton, 8, "Gatling (12 cm)"},         {Starwolf, 9, "Long-range laser (8 cm)"},
        {0, 0, "Laser"},                        {43, 5, "SuperFusion"},
        {Starwolf, 10, ""},                     {Starwolf, -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetGunName(c.shipClass, c.type), c.name);
}

TEST(GunTable, NumbersDeriveFromTheClass)
{
    struct Case {
        int32_t shipClass;
        int32_t type;
        int32_t hitChance;
        int32_t damage;
        int32_t apCost;
    };
    // The Patton rows show each gun's change to the base of 45/60/2. Type 1 takes off a quarter of
    // the damage (60 - 15 = 45), type 2 adds half (90) and type 3 adds a third (80). Divisions
    // drop the remainder, which shows on small classes. The hit chance has no lower limit, so
    // class 0 with type 1 gives 0 - 5 = -5, whereas the AP cost never falls below 1 in these rows.
    const Case cases[] = {
        {Patton, 0, 45, 60, 2}, {Patton, 1, 40, 45, 1}, {Patton, 2, 40, 90, 2},
        {Patton, 3, 50, 80, 2}, {Patton, 4, 45, 90, 3}, {Patton, 5, 40, 90, 2},
        {Patton, 6, 45, 60, 2}, {Patton, 7, 40, 80, 2}, {Patton, 8, 40, 45, 1},
        {Patton, 9, 50, 60, 2},
        {Starwolf, 1, 40, 9, 1},   // 12 - 12 div 4
        {Starwolf, 3, 50, 16, 2},  // 12 + 12 div 3
        {24, 4, 40, 27, 3},        // Black widow: hit 40, damage 18
        {Orca, 2, 40, 0, 2},       // no guns, no damage
        {0, 1, -5, 0, 1},          // no ship: the AP cost stays at 1
        {Patton, 10, 0, 0, 1},     // outside the table
        {Patton, -1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetGunHitChance(c.shipClass, c.type), c.hitChance) << c.shipClass << "/" << c.type;
        EXPECT_EQ(GetGunDamage(c.shipClass, c.type), c.damage) << c.shipClass << "/" << c.type;
        EXPECT_EQ(GetGunApCost(c.shipClass, c.type), c.apCost) << c.shipClass << "/" << c.type;
    }
    // Types 1 and 4 cost 1 and 3 AP on every class, including the negative one.
    for (int32_t shipClass = -1; shipClass <= LastShipClass; ++shipClass) {
        // Class 0 means no ship, so it is left out of a rule about real classes.
        if (shipClass == 0) continue;
        EXPECT_EQ(GetGunApCost(shipClass, 1), 1) << shipClass;
        EXPECT_EQ(GetGunApCost(shipClass, 4), 3) << shipClass;
    }
}

TEST(MissileTable, DamageApCostImpactAndEcm)
{
    struct Case {
        int32_t shipClass;
        int32_t type;
        int32_t damage;
        int32_t apCost;
        int32_t impactTurns;
        // Negative values make the missile harder to stop: type 3, with -5, is the one described
        // as having more ECM resistance.
        int32_t ecmModifier;
    };
    // The damage is 2 x (m - m div 3), where m is the missile damage of the class after the type's
    // change. Type 1 makes m one and a half times as large: 40 becomes 60, and 2 x (60 - 20) = 80.
    // Type 2 takes a fifth, type 8 a third, and type 10 ten times. The AP cost is held between 1
    // and 5. Turns and ECM modifier depend on the type alone here, so CruiseMissile keeps 3 and
    // -15 with type 10 although its damage is 0. Type 5 has its own test, since its numbers depend
    // on the ship's size.
    const Case cases[] = {
        {Starwolf, 0, 54, 4, 2, 0},    // 2 x (40 - 13)
        {Starwolf, 1, 80, 5, 2, 0},    // m = 60
        {Starwolf, 2, 12, 1, 2, 0},    // m = 8; AP 4 - 3
        {Starwolf, 3, 54, 3, 1, -5},
        {Starwolf, 4, 54, 4, 2, 0},
        {Starwolf, 6, 108, 5, 2, 0},   // m = 80; AP 8 held at 5
        {Starwolf, 7, 160, 4, 2, 0},   // m = 120
        {Starwolf, 8, 18, 5, 2, 0},    // m = 13
        {Starwolf, 9, 54, 1, 2, 0},
        {Starwolf, 10, 534, 1, 3, -15}, // m = 400
        {Patton, 0, 188, 4, 2, 0},     // 2 x (140 - 46)
        {36, 2, 108, 1, 2, 0},         // Bomber: m = 80, AP 2 - 3 held at 1
        {CruiseMissile, 10, 0, 1, 3, -15},
        {Starwolf, 11, 0, 1, 2, 0},    // outside the table
        {Starwolf, -1, 0, 1, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMissileDamage(c.shipClass, c.type), c.damage) << c.shipClass << "/" << c.type;
        EXPECT_EQ(GetMissileApCost(c.shipClass, c.type), c.apCost) << c.shipClass << "/" << c.type;
        EXPECT_EQ(GetMissileImpactTurns(c.shipClass, c.type), c.impactTurns) << c.shipClass << "/" << c.type;
        EXPECT_EQ(GetMissileEcmResistance(c.shipClass, c.type), c.ecmModifier) << c.shipClass << "/" << c.type;
    }
}

TEST(MissileTable, PhotonTorpedoIsHeavierBelowSizeThree)
{
    // Corvette: m = 2 x 80, AP 4 + 1, four turns, base price 18000.
    EXPECT_EQ(GetMissileDamage(Shadowcat, 5), 214);
    // The AP cost of 5 is also the upper limit for missiles, so the extra point just fits.
    EXPECT_EQ(GetMissileApCost(Shadowcat, 5), 5);
    EXPECT_EQ(GetMissileImpactTurns(Shadowcat, 5), 4);
    // The size factor of a corvette is 4, so 18000 x 4 = 72000.
    EXPECT_EQ(GetMissilePrice(Shadowcat, 5), 72000);
    // Destroyer: m = 140, AP 4, three turns, base price 6000.
    EXPECT_EQ(GetMissileDamage(Patton, 5), 188);
    EXPECT_EQ(GetMissileApCost(Patton, 5), 4);
    EXPECT_EQ(GetMissileImpactTurns(Patton, 5), 3);
    // The size factor of a destroyer is 24, so 6000 x 24 = 144000; the larger ship pays more in
    // spite of the lower base price.
    EXPECT_EQ(GetMissilePrice(Patton, 5), 144000);
    EXPECT_EQ(GetMissilePrice(0, 5), 0);
    // Both forms of the torpedo share one name, so the name alone does not tell which numbers
    // apply.
    EXPECT_EQ(GetMissileName(Shadowcat, 5), GetMissileName(Patton, 5));
}

TEST(EngineTable, SpeedAndEvasion)
{
    struct Case {
        int32_t shipClass;
        int32_t type;
        int32_t speed;
        int32_t evasion;
    };
    // Starwolf flies at 200 by itself. Type 1 raises that to 450, type 7 to 325, and type 5 halves
    // it to 100 in return for 5 evasion. A type outside the table gives speed 0 and not the speed
    // of the class.
    const Case cases[] = {
        {Starwolf, 0, 200, 0}, {Starwolf, 1, 450, 0}, {Starwolf, 3, 200, 10},
        {Starwolf, 5, 100, 5}, {Starwolf, 6, 200, 0}, {Starwolf, 7, 325, 0},
        {-1, 1, 250, 0},       {2, 5, 150, 5},        {Starwolf, 8, 0, 0},
        {Starwolf, -1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetEngineSpeed(c.shipClass, c.type), c.speed) << c.shipClass << "/" << c.type;
        EXPECT_EQ(GetEngineEvasion(c.shipClass, c.type), c.evasion) << c.shipClass << "/" << c.type;
    }
}

TEST(ComputerAndEcmTables, Numbers)
{
    // Only types 1 and 2 help with aiming. The list is indexed by type, so it needs one entry for
    // each type up to the last one, or the loop reads past its end. The same goes for the two ECM
    // lists below.
    const int32_t hitBonus[] = {0, 5, 10, 0, 0, 0, 0};
    for (int32_t type = 0; type <= LastTargetingComputerType; ++type)
        EXPECT_EQ(GetTargetingComputerHitBonus(Starwolf, type), hitBonus[type]) << type;
    EXPECT_EQ(GetTargetingComputerHitBonus(Starwolf, 7), 0);

    const int32_t ecmChance[] = {40, 50, 70, 80, 50, 100};
    const int32_t ecmApCost[] = {2, 2, 4, 4, 2, 4};
    for (int32_t type = 0; type <= LastEcmType; ++type) {
        EXPECT_EQ(GetEcmChance(Patton, type), ecmChance[type]) << type;
        EXPECT_EQ(GetEcmApCost(Patton, type), ecmApCost[type]) << type;
    }
    EXPECT_EQ(GetEcmChance(Patton, 6), 0);
    EXPECT_EQ(GetEcmApCost(Patton, 6), 0);
}

TEST(EquipmentPrices, BasePriceTimesTheSizeFactor)
{
    // Fusion gun, base 10000, on every size class.
    const int32_t classes[] = {Starwolf, Shadowcat, Patton, Galaxy, Marauder, -1, 0, 43};
    // Dividing by the base of 10000 gives the size factors: 1 for a fighter, 4 for a corvette, 24
    // for a destroyer, 32 for a freighter and 160 for a battleship or class -1. Classes 0 and 43
    // have a factor of 0, so everything is free of charge there.
    const int32_t fusion[] = {10000, 40000, 240000, 320000, 1600000, 1600000, 0, 0};
    for (size_t i = 0; i < std::size(classes); ++i)
        EXPECT_EQ(GetGunPrice(classes[i], 2), fusion[i]) << classes[i];

    struct Case {
        // All price lookups share this signature, which lets one table cover the six kinds of
        // equipment.
        int32_t (*price)(int32_t, int32_t);
        int32_t type;
        int32_t basePrice;
    };
    const Case cases[] = {
        {GetGunPrice, 0, 3500},      {GetGunPrice, 4, 30000},     {GetGunPrice, 9, 7000},
        {GetMissilePrice, 0, 3000},  {GetMissilePrice, 3, 25000}, {GetMissilePrice, 10, 30000},
        {GetEnginePrice, 0, 5000},   {GetEnginePrice, 6, 20000},  {GetEnginePrice, 7, 15000},
        {GetTargetingComputerPrice, 0, 1000}, {GetTargetingComputerPrice, 5, 2500},
        {GetTargetingComputerPrice, 6, 15000},
        {GetEcmPrice, 0, 3000},      {GetEcmPrice, 3, 10000},     {GetEcmPrice, 5, 20000},
        {GetCargoUpgradePrice, 0, 2000}, {GetCargoUpgradePrice, 5, 7500},
    };
    for (const Case& c : cases) {
        // A fighter has factor 1, so its price is the base price itself.
        EXPECT_EQ(c.price(Starwolf, c.type), c.basePrice) << c.type;
        EXPECT_EQ(c.price(Patton, c.type), c.basePrice * 24) << c.type;
        EXPECT_EQ(c.price(Gettysburg, c.type), c.basePrice * 160) << c.type;
        EXPECT_EQ(c.price(0, c.type), 0) << c.type;
    }
    // The first type beyond each kind's table, in the same order as the functions below. Both
    // lists must change together when a kind gains a type.
    const int32_t pastTheEnd[] = {10, 11, 8, 7, 6, 6};
    int32_t (*const prices[])(int32_t, int32_t) = {GetGunPrice, GetMissilePrice, GetEnginePrice,
                                                   GetTargetingComputerPrice, GetEcmPrice,
                                                   GetCargoUpgradePrice};
    for (size_t kind = 0; kind < std::size(prices); ++kind) {
        EXPECT_EQ(prices[kind](Starwolf, pastTheEnd[kind]), 0) << kind;
        EXPECT_EQ(prices[kind](Starwolf, -1), 0) << kind;
    }
}

TEST_F(EquipmentTables, CargoCapacityFollowsUpgradeEngineAndAbilities)
{
    struct Case {
        int32_t engine;
        int32_t upgrade;
        bool cargoManager;
        bool advancedCargoManager;
        int32_t cargo;
    };
    // Upgrades 2 and 5 leave two thirds of the hold, so 1000 becomes 667, but with engine 4 the
    // result stays at 1500 for both. The abilities work on what is left after that: the plain one
    // adds a quarter (667 div 4 = 166), the advanced one half (1500 + 750 = 2250). An upgrade
    // outside the table gives no cargo space at all.
    const Case cases[] = {
        {0, 0, false, false, 1000}, {0, 1, false, false, 1500}, {0, 2, false, false, 667},
        {0, 5, false, false, 667},  {0, 6, false, false, 0},    {0, -1, false, false, 0},
        {4, 0, false, false, 1500}, {4, 2, false, false, 1500}, {4, 5, false, false, 1500},
        {6, 2, false, false, 667},
        {0, 2, true, false, 833},   // 667 + 166
        {0, 2, false, true, 1000},  // 667 + 333
        {0, 2, true, true, 1000},   // the advanced ability replaces the plain one
        {4, 3, false, true, 2250},
    };
    for (const Case& c : cases) {
        PlayerShip[Ship::EngineType] = c.engine;
        // Both abilities are written for every row, also when they are off, so that none carries
        // over from the row before.
        PlayerAbilities[CargoManager] = c.cargoManager ? 1 : 0;
        PlayerAbilities[AdvancedCargoManager] = c.advancedCargoManager ? 1 : 0;
        EXPECT_EQ(GetCargoCapacity(Galaxy, c.upgrade), c.cargo)
            << "engine " << c.engine << " upgrade " << c.upgrade << " abilities " << c.cargoManager
            << c.advancedCargoManager;
    }
    // The player's engine counts whatever class the shipyard asks about.
    PlayerShip[Ship::ShipClass] = Starwolf;
    PlayerShip[Ship::EngineType] = Engines::Compact;
    // The last row above left the advanced ability on, which would raise the expected 150.
    PlayerAbilities[CargoManager] = PlayerAbilities[AdvancedCargoManager] = 0;
    EXPECT_EQ(GetCargoCapacity(Patton, 0), 150);
    EXPECT_EQ(GetCargoCapacity(0, 0), 0);
}

TEST_F(EquipmentTables, MaxShieldsMatchTheShipRowRule)
{
    EXPECT_EQ(GetMaxShields(Gettysburg, 0, 0), 2500);
    EXPECT_EQ(GetMaxShields(Gettysburg, 6, 0), 3125);
    EXPECT_EQ(GetMaxShields(Gettysburg, 0, 2), 3125);
    // The two bonuses of a quarter build on each other: 2500 becomes 3125, then 3906.25, cut to
    // 3906. Adding them up first would give 3750.
    EXPECT_EQ(GetMaxShields(Gettysburg, 6, 2), 3906);
    EXPECT_EQ(GetMaxShields(0, 6, 2), 0);
    for (int32_t shipClass : {-1, Starwolf, Orca, Gettysburg, 41})
        for (int32_t engine = 0; engine <= LastEngineType; ++engine)
            for (int32_t upgrade = 0; upgrade <= LastCargoUpgradeType; ++upgrade) {
                // GetShipMaxShields is given no engine or upgrade and takes them from the player's
                // ship, so the row has to be written before the two results are compared. An
                // assertion ends the test at the first mismatch, which avoids a flood of messages
                // from the nested loops.
                PlayerShip[Ship::EngineType] = engine;
                PlayerShip[Ship::CargoUpgrade] = upgrade;
                ASSERT_EQ(GetMaxShields(shipClass, engine, upgrade), GetShipMaxShields(shipClass, PlayerSide));
            }
}

TEST_F(EquipmentTables, MaxCrewAndSpySensors)
{
    // Upgrade 5 adds a fifth to the crew: 125 + 25 = 150. A class without crew stays at 0.
    EXPECT_EQ(GetMaxCrew(Gettysburg, 5), 150);
    EXPECT_EQ(GetMaxCrew(Gettysburg, 0), 125);
    EXPECT_EQ(GetMaxCrew(Gettysburg, 4), 125);
    EXPECT_EQ(GetMaxCrew(Patton, 5), 48);
    EXPECT_EQ(GetMaxCrew(Starwolf, 5), 0);
    EXPECT_EQ(GetMaxCrew(0, 5), 0);

    // The fixture leaves computer type 0 in the ship, which is not a spy sensor.
    EXPECT_FALSE(HasSpySensors());
    PlayerShip[Ship::TargetingComputer] = TargetingComputers::SpySensors;
    EXPECT_TRUE(HasSpySensors());
    // Advanced sensors are a separate type and do not count as spy sensors.
    PlayerShip[Ship::TargetingComputer] = TargetingComputers::AdvancedSensors;
    EXPECT_FALSE(HasSpySensors());
}

// Every kind's texts, so a missing row or a shifted column shows.
struct KindTexts {
    // Used only to label failures.
    const char* kind;
    // The last valid type, so loops over a kind include it.
    int32_t lastType;
    std::string (*name)(int32_t, int32_t);
    std::string (*picture)(int32_t, int32_t);
    std::string (*speciality)(int32_t, int32_t);
    std::string (*description)(int32_t, int32_t);
};

// The order matters: the sample test below picks the kinds by their position in this list.
const KindTexts Kinds[] = {
    {"gun", LastGunType, GetGunName, GetGunPicture, GetGunSpeciality, GetGunDescription},
    {"missile", LastMissileType, GetMissileName, GetMissilePicture, GetMissileSpeciality,
     GetMissileDescription},
    {"engine", LastEngineType, GetEngineName, GetEnginePicture, GetEngineSpeciality, GetEngineDescription},
    {"computer", LastTargetingComputerType, GetTargetingComputerName, GetTargetingComputerPicture,
     GetTargetingComputerSpeciality, GetTargetingComputerDescription},
    {"ecm", LastEcmType, GetEcmName, GetEcmPicture, GetEcmSpeciality, GetEcmDescription},
    {"cargo", LastCargoUpgradeType, GetCargoUpgradeName, GetCargoUpgradePicture,
     GetCargoUpgradeSpeciality, GetCargoUpgradeDescription},
};

TEST(EquipmentTexts, EveryTypeHasTextsAndNothingPastTheEnd)
{
    int descriptions = 0;
    for (const KindTexts& k : Kinds) {
        for (int32_t type = 0; type <= k.lastType; ++type) {
            EXPECT_FALSE(k.name(Patton, type).empty()) << k.kind << type;
            EXPECT_FALSE(k.picture(Patton, type).empty()) << k.kind << type;
            EXPECT_FALSE(k.speciality(Patton, type).empty()) << k.kind << type;
            EXPECT_FALSE(k.description(Patton, type).empty()) << k.kind << type;
            // A description depends on the type alone and is there even when no ship is given.
            EXPECT_EQ(k.description(0, type), k.description(Patton, type)) << k.kind << type;
            ++descriptions;
        }
        // Tests both neighbours of the valid range, the type after the last and the one before 0.
        for (int32_t type : {k.lastType + 1, -1}) {
            EXPECT_EQ(k.name(Patton, type), "") << k.kind << type;
            EXPECT_EQ(k.picture(Patton, type), "") << k.kind << type;
            EXPECT_EQ(k.speciality(Patton, type), "") << k.kind << type;
            EXPECT_EQ(k.description(Patton, type), "") << k.kind << type;
        }
    }
    // The total is 10 guns, 11 missiles, 8 engines, 7 computers, 6 ECM systems and 6 cargo
    // upgrades. The loops follow the Last constants, so without this sum a constant that is too
    // small would go unnoticed.
    EXPECT_EQ(descriptions, 48);
}

TEST(EquipmentTexts, SampleRows)
{
    struct Case {
        // Refers to an entry of the list above, which lives as long as the program.
        const KindTexts& kind;
        int32_t type;
        const char* name;
        const char* picture;
        const char* speciality;
    };
    const KindTexts& guns = Kinds[0];
    const KindTexts& missiles = Kinds[1];
    const KindTexts& engines = Kinds[2];
    const KindTexts& computers = Kinds[3];
    const KindTexts& ecm = Kinds[4];
    const KindTexts& cargo = Kinds[5];
    // All rows are read for Patton, so the gun names carry destroyer calibres such as 24 cm for
    // Fusion. Several types share the picture "Misc", so a picture does not identify a type.
    const Case cases[] = {
        {guns, 2, "Fusion (24 cm)", "Equipment_Fusion", "2x damage chance"},
        {guns, 8, "Gatling (12 cm)", "Equipment_Gatling", "Intercept torpedos"},
        {guns, 9, "Long-range laser (21 cm)", "Equipment_Longrange", "Long-range"},
        {missiles, 0, "Standard Mk. I", "Equipment_ArrowMissile", "No speciality"},
        {missiles, 3, "Photon missile", "Equipment_XASMMissile", "More ECM resistance"},
        {missiles, 8, "EMP torpedo", "Equipment_Zeus", "EMP pulse"},
        {missiles, 10, "Anti-matter", "Equipment_Destroyer", "Extreme damage"},
        {engines, 5, "Experimental Emergency", "Equipment_TachyonBooster", "Emergency shield"},
        {engines, 7, "Hyperspace", "Equipment_Hyperspace", "Hyperspace"},
        {computers, 0, "Basic", "Equipment_Quicklock", "No speciality"},
        {computers, 3, "Price Algorithms", "Misc", "\"Trader\" ability"},
        {computers, 4, "Advanced sensors", "Misc", "\"Tracking\" ability"},
        {computers, 6, "Command HQ", "Misc", "Increases war efforts"},
        {ecm, 4, "Anti-Mine", "Equipment_Defender", "Anti mine"},
        {ecm, 5, "Plasma net", "Equipment_Supersafe", "100%; Shield leak"},
        {cargo, 0, "Cargo bay", "Misc", "No speciality"},
        {cargo, 2, "Auxiliary shield unit", "Equipment_ShieldUnit", "Stronger shields"},
        {cargo, 5, "Boarding shuttle", "Equipment_Raiding", "Allows boarding"},
    };
    for (const Case& c : cases) {
        // The lookup returns a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(c.kind.name(Patton, c.type), c.name) << c.kind.kind << c.type;
        EXPECT_EQ(c.kind.picture(Patton, c.type), c.picture) << c.kind.kind << c.type;
        EXPECT_EQ(c.kind.speciality(Patton, c.type), c.speciality) << c.kind.kind << c.type;
    }
    EXPECT_EQ(GetEcmDescription(Patton, 1), "This is an improved version of the standard ECM system.");
}

} // namespace

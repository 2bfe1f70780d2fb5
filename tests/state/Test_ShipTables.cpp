/*
 * Pins the ship tables to fixed numbers and texts, looked up by class, attribute or special
 * ability. Classes run from -1 to LastShipClass with a gap at 0, and a number outside the table
 * must give zero, an empty text or a placeholder picture. Faction pictures and maximum shields
 * also depend on global rows for the two ships and the own faction. The tests for those use the
 * ShipTables fixture, which zeroes the rows before each of them.
 */
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using AttributeRow = std::array<int32_t, ShipAttr::Count>;

// Attributes are numbered from 1, so attribute n is found at attributes[n - 1]. The array has a
// fixed size: a value too many does not compile, but a missing one is silently filled up with zero
// at the end, so a new row needs its values counted.
struct ClassCase {
    int32_t shipClass;
    AttributeRow attributes;
};

// Whole rows, so a shifted column or a swapped row fails: the edges of the table, the classes
// with special flags (formation, carrier, bomber) and the two "Bomber" classes.
const ClassCase ClassCases[] = {
    {-1, {5, 45, 180, 2, 3500, 600, 4, 0, 2000, 20000, 5000000, 100, 200, 4, 1, 1, 0, 5, 0, 0}},
    {1, {1, 45, 12, 2, 100, 40, 4, 200, 40, 100, 10000, 0, 0, 8, 1, 0, 0, 5, 0, 0}},
    {5, {1, 45, 8, 2, 80, 30, 4, 200, 80, 160, 10000, 0, 0, -1, 2, 0, 5, 5, 0, 0}},
    {12, {2, 45, 18, 2, 300, 60, 4, 200, 240, 1000, 30000, 0, 0, -1, 2, 1, 5, 5, 0, 0}},
    {17, {5, 45, 150, 2, 2500, 400, 4, 200, 400, 12500, 12000000, 50, 125, -1, 1, 0, 8, 6, 0, 0}},
    {23, {4, 45, 50, 2, 2500, 140, 4, 50, 2000, 40000, 8000000, 60, 160, -1, 2, 0, 11, 5, 0, 0}},
    {24, {1, 40, 18, 2, 120, 40, 4, 150, 30, 150, 15000, 0, 0, 8, 1, 0, 3, 5, 0, 0}},
    {28, {5, 45, 0, 2, 300, 0, 2, 0, 0, 10000, 350000, 0, 0, 4, 1, 1, 0, 5, 0, 0}},
    {31, {5, 60, 100, 2, 1000, 0, 4, 0, 2000, 20000, 1000000, 0, 0, 4, 1, 1, 3, 5, 0, 0}},
    {34, {5, 45, 210, 2, 2800, 500, 4, 100, 1000, 20000, 20000000, 80, 160, -4, 1, 0, 15, 6, 1, 0}},
    {36, {2, 45, 0, 2, 200, 400, 2, 250, 120, 1000, 175000, 8, 24, -4, 1, 0, 7, 5, 0, 1}},
    {39, {2, 45, 0, 2, 300, 300, 2, 250, 120, 1000, 175000, 8, 24, -1, 1, 0, 7, 5, 0, 1}},
    {41, {4, 45, 0, 2, 3000, 1000, 2, 250, 600, 3500, 7000000, 30, 120, -1, 1, 1, 7, 5, 0, 1}},
    {42, {2, 45, 30, 2, 300, 100, 4, 200, 60, 1000, 160000, 6, 20, 8, 1, 0, 8, 5, 0, 0}},
};

// These rows are globals that outlive a test. Without the reset, the engine type 6 that the shield
// test leaves in EnemyShip would still raise the enemy's shields in a later test.
class ShipTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlayerShip.fill(0);
        EnemyShip.fill(0);
        Factions[Fac::OwnFaction].fill(0);
    }
};

TEST(ShipClassValues, WholeRowsMatchTheTable)
{
    for (const ClassCase& c : ClassCases) {
        for (int32_t attribute = 1; attribute <= ShipAttr::Count; ++attribute) {
            EXPECT_EQ(GetShipClassValue(c.shipClass, attribute), c.attributes[attribute - 1])
                << "class " << c.shipClass << " attribute " << attribute;
            // The second lookup has to agree with the first in each cell, so a change to one of
            // them must be made in both.
            EXPECT_EQ(GetOstrandShipClassValue(c.shipClass, attribute), c.attributes[attribute - 1]);
        }
    }
}

TEST(ShipClassValues, SinglePrices)
{
    // Here the Price constant itself is tested: it must pick the eleventh value of the row, which
    // is 30000 for class 12. Class 19 has no row in ClassCases, so its price is checked only here.
    EXPECT_EQ(GetShipClassValue(12, ShipAttr::Price), 30000);
    EXPECT_EQ(GetShipClassValue(1, ShipAttr::Price), 10000);
    EXPECT_EQ(GetShipClassValue(28, ShipAttr::Price), 350000);
    EXPECT_EQ(GetShipClassValue(19, ShipAttr::Price), 20000000);
}

TEST(ShipClassValues, OutsideTheTableIsZero)
{
    // 0 is the gap inside the range, -2 and 43 are the first numbers beyond its ends, and the
    // others lie far away.
    const int32_t classes[] = {0, -2, 43, 1000, -1000};
    for (int32_t shipClass : classes)
        for (int32_t attribute = 0; attribute <= ShipAttr::Count + 1; ++attribute)
            EXPECT_EQ(GetShipClassValue(shipClass, attribute), 0) << shipClass << "/" << attribute;
    // Now the class is valid and only the attribute is wrong. 21 is one past the twenty values of
    // a row, where a flat table read without a bounds check would return the first value of the
    // next row.
    for (int32_t attribute : {0, -1, 21, 102}) {
        EXPECT_EQ(GetShipClassValue(1, attribute), 0);
        EXPECT_EQ(GetShipClassValue(-1, attribute), 0);
    }
    EXPECT_EQ(GetShipSizeClass(0), 0);
    EXPECT_EQ(GetShipBounty(43), 0);
}

TEST(ShipClassValues, EveryClassIsComplete)
{
    for (int32_t shipClass = -1; shipClass <= LastShipClass; ++shipClass) {
        // Class 0 is no ship: its values are zero and its name is empty, so the checks below would
        // fail on it.
        if (shipClass == 0) continue;
        int32_t size = GetShipSizeClass(shipClass);
        EXPECT_GE(size, 1) << shipClass;
        EXPECT_LE(size, 5) << shipClass;
        EXPECT_GT(GetShipClassValue(shipClass, ShipAttr::MaxShields), 0) << shipClass;
        EXPECT_GT(GetShipClassValue(shipClass, ShipAttr::Price), 0) << shipClass;
        int32_t special = GetShipClassValue(shipClass, ShipAttr::Special);
        EXPECT_FALSE(GetShipSpecialName(special).empty()) << shipClass;
        EXPECT_NE(special, 6) << shipClass;
        // Special 16 has a name, so the check for an empty name above would let it pass; this line
        // keeps it off the classes.
        EXPECT_NE(special, 16) << shipClass;
    }
}

TEST(ShipClassValues, SizeAndBounty)
{
    EXPECT_EQ(GetShipSizeClass(-1), 5);
    EXPECT_EQ(GetShipSizeClass(6), 2);
    EXPECT_EQ(GetShipSizeClass(14), 4);
    // The bounty is not one fixed share of the price: class 1 costs 10000 and brings 2000, a
    // fifth, while class 23 costs 8000000 and brings 800000, a tenth.
    EXPECT_EQ(GetShipBounty(30), 400000);
    EXPECT_EQ(GetShipBounty(-1), 400000);
    EXPECT_EQ(GetShipBounty(1), 2000);
    EXPECT_EQ(GetShipBounty(23), 800000);
}

TEST(ShipClassTexts, NamesAndPictures)
{
    struct Case {
        int32_t shipClass;
        const char* name;
        const char* picture;
    };
    // Names are not unique. Classes 36 and 39 are both "Bomber" but have different pictures, so
    // only the number identifies a class.
    const Case cases[] = {
        {-1, "Starbase", "Spacestation"},  {1, "Starwolf", "Starwolf"},
        {2, "Galardor", "fighter1"},       {12, "Orion Squadron", "OrionSquad"},
        {17, "Gettysburg", "Skybreaker"},  {19, "Battlegroup", "squadron"},
        {28, "Cruise missile", "interplanetarymissile"},
        {29, "Asteroid base", "asteroid_base"},
        {35, "Excalibur Carrier", "carrier2"},
        {36, "Bomber", "bomber"},          {39, "Bomber", "missilecorvette"},
        {40, "Bomber wing", "2bomber2"},   {42, "Hellcat", "Hellcat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetShipClassName(c.shipClass), c.name);
        EXPECT_EQ(GetShipClassPicture(c.shipClass, 1), c.picture);
        EXPECT_EQ(GetShipClassPicture(c.shipClass, 4), c.picture) << "the faction does not matter";
    }
    EXPECT_EQ(GetShipClassName(0), "");
    EXPECT_EQ(GetShipClassName(43), "");
    EXPECT_EQ(GetShipClassName(-2), "");
    // The gap at 0 has a placeholder picture, while a number past the table gives an empty one.
    // Callers can tell the two apart, so they must not be merged.
    EXPECT_EQ(GetShipClassPicture(0, 1), "NotAvailable");
    EXPECT_EQ(GetShipClassPicture(43, 1), "");
}

TEST(ShipClassTexts, DescriptionsAreQuotedAndBombersShareOne)
{
    EXPECT_EQ(GetShipClassDescription(19),
              "\"A battlegroup is a powerful battleship escorted by several smaller warships.\"");
    for (int32_t shipClass = -1; shipClass <= LastShipClass; ++shipClass) {
        if (shipClass == 0) continue;
        std::string text = GetShipClassDescription(shipClass);
        // More than two characters means that something stands between the quotation marks. It has
        // to be an ASSERT, because front and back are undefined on an empty string.
        ASSERT_GT(text.size(), 2u) << shipClass;
        EXPECT_EQ(text.front(), '"') << shipClass;
        EXPECT_EQ(text.back(), '"') << shipClass;
    }
    // Classes 37 to 41 share the text of class 36. The neighbours 35 and 42 are compared as well,
    // to pin both ends of the shared range.
    for (int32_t shipClass = 37; shipClass <= 41; ++shipClass)
        EXPECT_EQ(GetShipClassDescription(shipClass), GetShipClassDescription(36));
    EXPECT_NE(GetShipClassDescription(35), GetShipClassDescription(36));
    EXPECT_NE(GetShipClassDescription(42), GetShipClassDescription(36));
    EXPECT_EQ(GetShipClassDescription(0), "");
    EXPECT_EQ(GetShipClassDescription(43), "");
}

TEST_F(ShipTables, FactionPicturesCarryThePrefix)
{
    // Faction 5 has no prefix of its own but takes that of the side stored here. With side 4 its
    // pictures start with "Dedivez_", just like those of faction 4; with side 0, set further down,
    // they start with "Pirate_".
    Factions[Fac::OwnFaction][Fac::OwnSide] = 4;
    struct Case {
        int32_t shipClass;
        int32_t faction;
        const char* picture;
    };
    // Factions 6 and -1 have no prefix and give the bare picture. No prefix is put before
    // "NotAvailable" or an empty name either, so callers can still recognise both.
    const Case cases[] = {
        {9, 1, "Federation_Patton"},      {5, 5, "Dedivez_Orion"},
        {-1, 0, "Pirate_Spacestation"},   {2, 2, "Outerrim_fighter1"},
        {3, 3, "Coalition_Avenger"},      {20, 4, "Dedivez_battleship"},
        {3, 6, "Avenger"},                {3, -1, "Avenger"},
        {0, 1, "NotAvailable"},           {0, 5, "NotAvailable"},
        {43, 1, ""},                      {-2, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFactionShipPicture(c.shipClass, c.faction), c.picture)
            << c.shipClass << "/" << c.faction;

    Factions[Fac::OwnFaction][Fac::OwnSide] = 0;
    EXPECT_EQ(GetFactionShipPicture(1, 5), "Pirate_Starwolf");
}

TEST_F(ShipTables, MaxShieldsCompoundTheBonusesOfTheSidesRow)
{
    struct Case {
        int32_t engine;
        int32_t upgrade;
        int32_t shields;
    };
    // Class 17 starts from 2500. Engine 6 and upgrade 2 each add a quarter, which makes 3125.
    // Together they multiply, 2500 * 1.25 * 1.25 = 3906.25, and the result is the whole number
    // 3906; adding the two quarters would give 3750. Engine 5 and upgrade 1 add nothing.
    const Case cases[] = {{0, 0, 2500}, {6, 0, 3125}, {0, 2, 3125}, {6, 2, 3906}, {5, 1, 2500}};
    for (const Case& c : cases) {
        PlayerShip[Ship::EngineType] = c.engine;
        PlayerShip[Ship::CargoUpgrade] = c.upgrade;
        EXPECT_EQ(GetShipMaxShields(17, PlayerSide), c.shields) << c.engine << "/" << c.upgrade;
        EXPECT_EQ(GetShipMaxShields(17, EnemySide), 2500) << "the enemy's row is bare";
        // 3 names neither side, so no row is read and the value of the class comes back unchanged.
        EXPECT_EQ(GetShipMaxShields(17, 3), 2500);
    }
    EnemyShip[Ship::EngineType] = 6;
    // The enemy's engine raises the 100 of class 1 to 125. Side 0 has no row and stays at 100, and
    // for class 0 there is nothing to raise.
    EXPECT_EQ(GetShipMaxShields(1, EnemySide), 125);
    EXPECT_EQ(GetShipMaxShields(1, 0), 100);
    EXPECT_EQ(GetShipMaxShields(0, EnemySide), 0);
}

TEST(ShipSpecials, NamesPicturesAndDescriptions)
{
    EXPECT_EQ(GetShipSpecialName(0), "No special ability");
    EXPECT_EQ(GetShipSpecialPicture(0), "Skill_shipspecial");
    // Special 0 has a name and a picture but no description, which is why the loop at the end
    // starts at 1.
    EXPECT_EQ(GetShipSpecialDescription(0), "");
    EXPECT_EQ(GetShipSpecialName(1), "Engine boosters");
    EXPECT_EQ(GetShipSpecialName(16), "Targeting algorithms");
    EXPECT_EQ(GetShipSpecialPicture(16), "Skill_Targetinalgorithms");
    EXPECT_EQ(GetShipSpecialName(17), "Fast ECM");
    EXPECT_EQ(GetShipSpecialPicture(17), "Skill_FastECM");
    EXPECT_EQ(GetShipSpecialDescription(13),
              "With hidden cargo bays the chance of being caught drosking contraband is reduced by 25%.");
    EXPECT_EQ(GetShipSpecialDescription(4),
              "In emergencies this ship can drop all it\u00b4s missiles to increase it\u00b4s "
              "manouverability and get an additional action point (AP) each turn.");
    // 6 is a gap among the valid numbers, while the others lie outside them.
    for (int32_t special : {6, -1, 18, 100}) {
        EXPECT_EQ(GetShipSpecialName(special), "") << special;
        EXPECT_EQ(GetShipSpecialPicture(special), "") << special;
        EXPECT_EQ(GetShipSpecialDescription(special), "") << special;
    }
    for (int32_t special = 1; special <= LastShipSpecial; ++special) {
        if (special == 6) continue;
        EXPECT_FALSE(GetShipSpecialDescription(special).empty()) << special;
        // Searching backwards from position 0 can only match at the very start, so the result is 0
        // exactly when the name begins with "Skill_".
        EXPECT_EQ(GetShipSpecialPicture(special).rfind("Skill_", 0), 0u) << special;
    }
}

} // namespace

/*
 * Checks what the game looks up for a combat skill or an ability by its number: names, texts,
 * pictures, action point costs and durations. Some answers are not constant. Skill pictures change
 * with the layout, the player's rank and the special on the bar, and weapon costs follow the
 * equipment of the ship that uses them. All these inputs are globals, so the tests set them before
 * a lookup and the fixture zeroes them before each test.
 */
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SkillTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        Player.fill(0);
        PlayerShip.fill(0);
        EnemyShip.fill(0);
        LargeLayout = 0;
        BarShipSpecial = 0;
    }

    // Repeated after the test because many tests here end with the large layout switched on, and
    // tests outside this fixture share the same global.
    void TearDown() override { LargeLayout = 0; }

    // The valid numbers are written out here, apart from the tables under test. Combat skills have
    // gaps at 66 to 69 and 77 to 79, abilities at 31 to 35. A new skill or ability needs its
    // number added here too.
    static bool IsCombatSkill(int32_t id) { return (id >= 1 && id <= 65) || (id >= 70 && id <= 76) || (id >= 80 && id <= 85); }
    static bool IsAbility(int32_t id) { return (id >= 1 && id <= 30) || (id >= 36 && id <= 46); }
};

TEST_F(SkillTables, NamesExistExactlyForTheNumberedSkillsAndAbilities)
{
    // Starts below the first number and ends well above the last. The comparison works both ways:
    // a name inside a gap fails just like a missing one.
    for (int32_t id = -1; id <= 101; ++id) {
        EXPECT_EQ(!GetCombatSkillName(id).empty(), IsCombatSkill(id)) << id;
        EXPECT_EQ(!GetAbilityName(id).empty(), IsAbility(id)) << id;
    }
    EXPECT_EQ(GetCombatSkillName(84), "Launch escorts");
    EXPECT_EQ(GetCombatSkillName(85), "Refueling");
    EXPECT_EQ(GetCombatSkillName(36), "Ship\u00B4s special ability");
    EXPECT_EQ(GetAbilityName(36), "Ship\u00B4s special ability");
    EXPECT_EQ(GetAbilityName(44), "Hyperspace navigation");
}

struct PictureCase {
    int32_t skill;
    const char* normal;
    const char* large;
};

// Taking the array by reference lets the compiler work out N, so a caller cannot pass a wrong
// count. On return LargeLayout is left at 1.
template <size_t N>
void ExpectPicturesInBothLayouts(const PictureCase (&cases)[N])
{
    for (const PictureCase& c : cases) {
        LargeLayout = 0;
        EXPECT_EQ(GetCombatSkillPicture(c.skill), c.normal) << c.skill;
        LargeLayout = 1;
        EXPECT_EQ(GetCombatSkillPicture(c.skill), c.large) << c.skill;
    }
}

TEST_F(SkillTables, PicturesTakeTheLargeLayoutPrefix)
{
    const PictureCase cases[] = {
        {12, "Skill_Tractorbeam", "BG_Skill_Tractorbeam"},
        {1, "Skill_Fire_Gun", "BG_Skill_Fire_Gun"},
        {5, "Skill_Overload_gun", "BG_Skill_Overload_gun"},
        {36, "Skill_shipspecial", "BG_Skill_shipspecial"},
        {37, "Skill_shipspecial", "BG_Skill_shipspecial"},
        {85, "Skill_refueling", "BG_Skill_refueling"},
        {66, "", ""},
        {0, "", ""},
    };
    ExpectPicturesInBothLayouts(cases);
}

TEST_F(SkillTables, HighestRankUsesTheAdvancedWeaponPictures)
{
    const PictureCase cases[] = {
        {1, "Skill_Fire_GunAdv", "BG_Skill_Fire_GunAdv"},
        {2, "Skill_Fire_MisslesAdv", "BG_Skill_Fire_MisslesAdv"},
        {3, "Skill_ECMAdv", "BG_Skill_ECMAdv"},
        {4, "Skill_Focus_Beam", "BG_Skill_Focus_Beam"},
    };
    // From rank 8 the first three skills take the "Adv" pictures, in both layouts. Skill 4 is
    // listed to show that the rank does not reach every weapon skill.
    Player[PlayerF::Rank] = 8;
    ExpectPicturesInBothLayouts(cases);
    // One rank lower must still give the plain picture, which pins the threshold at 8. The layout
    // has to be reset because the helper left it large.
    Player[PlayerF::Rank] = 7;
    LargeLayout = 0;
    EXPECT_EQ(GetCombatSkillPicture(1), "Skill_Fire_Gun");
}

TEST_F(SkillTables, ShipSpecialPictureServesBothLayouts)
{
    BarShipSpecial = 1;
    for (uint8_t large : {0, 1}) {
        LargeLayout = large;
        // Skills 36 and 37 both show the special on the bar, and its picture is expected without
        // "BG_" in either layout. Skill 38 shows that other pictures still take the prefix.
        EXPECT_EQ(GetCombatSkillPicture(36), "Skill_Engineboosters");
        EXPECT_EQ(GetCombatSkillPicture(37), "Skill_Engineboosters");
        EXPECT_EQ(GetCombatSkillPicture(38), large ? "BG_Skill_ace" : "Skill_ace");
    }
    // A special that no class carries has no picture of its own: keep the general icon.
    BarShipSpecial = 6;
    LargeLayout = 1;
    EXPECT_EQ(GetCombatSkillPicture(36), "BG_Skill_shipspecial");
    LargeLayout = 0;
    EXPECT_EQ(GetCombatSkillPicture(36), "Skill_shipspecial");
}

TEST_F(SkillTables, AbilityPicturesIncludingTheUnusedNumbers)
{
    EXPECT_EQ(GetAbilityPicture(1), "Skill_Trader");
    EXPECT_EQ(GetAbilityPicture(45), "Skill_robbery");
    EXPECT_EQ(GetAbilityPicture(46), "Skill_spiderweb");
    // These five have a picture but no name, so a picture does not prove that an ability exists.
    for (int32_t ability = 31; ability <= 35; ++ability) {
        EXPECT_EQ(GetAbilityPicture(ability), "Skill_Taunt") << ability;
        EXPECT_EQ(GetAbilityName(ability), "") << ability;
    }
    EXPECT_EQ(GetAbilityPicture(0), "");
    EXPECT_EQ(GetAbilityPicture(47), "");
    // Ability pictures take no "BG_" prefix, even in the large layout.
    LargeLayout = 1;
    EXPECT_EQ(GetAbilityPicture(40), "Skill_battleship");
}

TEST_F(SkillTables, WeaponSkillCostsFollowTheInstalledEquipment)
{
    // Class 9 is a destroyer: its Laser costs 2 AP. A Turbo-Laser costs 1 on every class.
    struct Case { int32_t shipClass, gun, missile, ecm, skill, cost; };
    // With the same gun, skill 4 costs three more than skill 1: 2 and 5 for class 9 with gun 0, 1
    // and 4 for class 1 with gun 1. Skill 2 follows the missile type and skill 3 the ECM type.
    // Skill 5 costs 1 here as it does with an empty ship row.
    const Case cases[] = {
        {9, 0, 0, 0, 1, 2},  {9, 0, 0, 0, 4, 5},  {9, 0, 0, 0, 15, 4}, {9, 0, 0, 0, 17, 4},
        {9, 0, 0, 0, 34, 5}, {1, 1, 0, 0, 1, 1},  {1, 1, 0, 0, 4, 4},  {9, 4, 0, 0, 1, 3},
        {1, 0, 6, 0, 2, 5},  {1, 0, 2, 0, 2, 1},  {1, 0, 0, 0, 3, 2},  {1, 0, 0, 2, 3, 4},
        {9, 0, 0, 2, 5, 1},  {9, 4, 6, 5, 27, 3},
    };
    for (const Case& c : cases) {
        // All four fields are written on each pass, so no equipment is carried over from the case
        // before.
        PlayerShip[Ship::ShipClass] = c.shipClass;
        PlayerShip[Ship::GunType] = c.gun;
        PlayerShip[Ship::MissileType] = c.missile;
        PlayerShip[Ship::EcmType] = c.ecm;
        EXPECT_EQ(GetPlayerSkillApCost(c.skill), c.cost)
            << "class " << c.shipClass << " skill " << c.skill;
    }
}

TEST_F(SkillTables, EachSideIsCostedWithItsOwnShip)
{
    PlayerShip[Ship::ShipClass] = 9;
    PlayerShip[Ship::GunType] = 4;
    EnemyShip[Ship::ShipClass] = 9;
    EnemyShip[Ship::GunType] = 1;
    // Gun 4 costs 3 on class 9, and three more make 6 for the player. The enemy's gun 1 costs 1,
    // which makes 4.
    EXPECT_EQ(GetPlayerSkillApCost(4), 6);
    EXPECT_EQ(GetEnemySkillApCost(4), 4);
    // Read at the moment of the call: a new gun changes the cost at once.
    EnemyShip[Ship::GunType] = 0;
    EXPECT_EQ(GetEnemySkillApCost(4), 5);
    EXPECT_EQ(GetEnemySkillApCost(37), 0);
}

TEST_F(SkillTables, FixedCostsAndDurations)
{
    struct Case { int32_t skill, cost, duration; };
    // Numbers without a skill, such as 0, 66 or -4, do not fail but fall back to cost 3 and
    // duration 2. Both sides must give the same cost, since neither has any equipment set.
    const Case cases[] = {
        {5, 1, 2},   {11, 5, 0},  {14, 5, 10}, {20, 1, 30}, {30, 3, 10000}, {31, 2, 20},
        {36, 3, 3},  {37, 0, 2},  {45, 0, 2},  {47, 3, 2},  {52, 1, 6},     {70, 0, 2},
        {75, 0, 2},  {81, 0, 1},  {82, 3, 5},  {85, 2, 2},  {0, 3, 2},      {66, 3, 2},
        {79, 3, 2},  {99, 3, 2},  {-4, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPlayerSkillApCost(c.skill), c.cost) << c.skill;
        EXPECT_EQ(GetEnemySkillApCost(c.skill), c.cost) << c.skill;
        EXPECT_EQ(GetCombatSkillDuration(c.skill), c.duration) << c.skill;
    }
}

// Accepts a quotation in quotation marks, alone or followed by " - " and more text. The first mark
// after the opening one counts as the closing one, so "Run!" passes, while the same text with a
// word directly behind it fails.
bool IsQuote(const std::string& text)
{
    if (text.size() < 3 || text.front() != '"') return false;
    const size_t close = text.find('"', 1);
    // A closing mark at index 1 would mean that nothing is quoted.
    if (close == std::string::npos || close < 2) return false;
    return close + 1 == text.size() || text.compare(close + 1, 3, " - ") == 0;
}

TEST_F(SkillTables, EveryNumberedSkillAndAbilityHasItsTexts)
{
    for (int32_t id = -1; id <= 101; ++id) {
        const bool skill = IsCombatSkill(id);
        EXPECT_EQ(!GetCombatSkillDescription(id).empty(), skill) << id;
        EXPECT_EQ(IsQuote(GetCombatSkillQuote(id)), skill) << id << ": " << GetCombatSkillQuote(id);
        // Fewer skills have a short text: 30, 55 to 59 and those from 70 up exist without one.
        const bool summarised = (id >= 1 && id <= 29) || (id >= 31 && id <= 54) || (id >= 60 && id <= 65);
        EXPECT_EQ(!GetCombatSkillShortText(id).empty(), summarised) << id;

        const bool ability = IsAbility(id);
        EXPECT_EQ(!GetAbilityDescription(id).empty(), ability) << id;
        EXPECT_EQ(IsQuote(GetAbilityQuote(id)), ability) << id << ": " << GetAbilityQuote(id);
        // IsQuote is also false for a malformed text, so an unused number is checked separately
        // for being really empty.
        if (!ability) {
            EXPECT_EQ(GetAbilityQuote(id), "") << id;
        }
    }
    EXPECT_EQ(GetCombatSkillDescription(10), "Taunting the enemy is a good idea when you want to decrease his hit chance.");
    EXPECT_EQ(GetCombatSkillShortText(27), "Recharges shields by 25% of max. value.");
    EXPECT_EQ(GetCombatSkillQuote(11), "\"Run! Run! As long as you still can.\"");
    EXPECT_EQ(GetAbilityDescription(3), "Intelligent cargo management increases the available cargo space of your ship by 25%.");
}

} // namespace

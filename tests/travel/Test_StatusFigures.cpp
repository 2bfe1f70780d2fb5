// The captain's status as the travel screen shows it: credits, the two bars, the option captions
// with the siege alert, and the values of the labels for the visually impaired.
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/StatusFigures.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t System = 3;
constexpr int32_t ShipClass = 1;

class StatusFiguresTest : public ::testing::Test {
protected:
    int32_t maxShields = 0;

    void SetUp() override
    {
        ClearGameState();
        PlayerShip[Ship::ShipClass] = ShipClass;
        PlayerShip[Ship::System] = System;
        Player[PlayerF::Level] = 1;
        maxShields = GetShipMaxShields(ShipClass, PlayerSide);
        ASSERT_EQ(maxShields % 2, 0) << "halves exactly";
        ASSERT_GT(maxShields, 0);
    }
};

TEST_F(StatusFiguresTest, CreditsShowTheirSignAndZero)
{
    EXPECT_EQ(CreditsCaption(0), "$ 0");
    EXPECT_EQ(CreditsCaption(25000), "$ 25,000");
    EXPECT_EQ(CreditsCaption(-1500), "$ -1,500");
    Player[PlayerF::Credits] = 1234567;
    EXPECT_EQ(ReadStatusFigures().credits, "$ 1,234,567");
}

TEST_F(StatusFiguresTest, ShieldBarStep)
{
    struct Case {
        int32_t shields, max, step;
    };
    const Case cases[] = {
        {0, 400, 0},    {1, 400, 1},         // any shields left show at least one step
        {200, 400, 12}, {399, 400, 24},  {400, 400, 25},
        {401, 400, 25},                      // boosted above the maximum: a full bar, not an empty one
        {-5, 400, 0},   {50, 0, 0},      {50, -3, 0},  // no maximum: no division
        {2000000000, 2100000000, 23},        // shields x 25 passes 32 bits
    };
    for (const Case& c : cases) EXPECT_EQ(ShieldBarStep(c.shields, c.max), c.step) << c.shields << "/" << c.max;

    PlayerShip[Ship::Shields] = 1;
    EXPECT_EQ(ReadStatusFigures().shieldBar, "Travelscreen_ShieldBar_1.jpg");
    PlayerShip[Ship::Shields] = maxShields;
    EXPECT_EQ(ReadStatusFigures().shieldBar, "Travelscreen_ShieldBar_25.jpg");
}

TEST_F(StatusFiguresTest, ExperienceBarStep)
{
    const int32_t level1 = GetExperienceForLevel(1);
    ASSERT_EQ(level1, 4000);
    struct Case {
        int32_t points, level, step;
    };
    const Case cases[] = {
        {0, 1, 0},           {2000, 1, 9},   {3999, 1, 18}, {-50, 1, 0},
        {4000, 1, 19},       {4211, 1, 0},   // past a full bar (until the career check moves on)
        {500, 0, 0},         {500, -7, 0},   // no points needed: no division
        {1000, 20, 0},       {1000, 25, 0},  // the top level keeps an empty bar
        {8000000, 19, 17},   {150000000, 19, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExperienceBarStep(c.points, c.level), c.step) << c.points << " at level " << c.level;

    Player[PlayerF::ExperiencePoints] = 2000;
    EXPECT_EQ(ReadStatusFigures().experienceBar, "TravelScreen_ExpBar_9.jpg");
}

TEST_F(StatusFiguresTest, ShipIconAndPortraitFollowTheShipAndCaptain)
{
    const StatusFigures figures = ReadStatusFigures();
    EXPECT_EQ(figures.shipIcon, GetShipTopWirePicture(ShipClass));
    EXPECT_EQ(figures.portrait, GetHeroPortraitFile());
}

TEST_F(StatusFiguresTest, OptionCaptionsFollowTheSelectionAndTheShipsPlace)
{
    Locations[System][2][Loc::Kind] = Sys::Capital;
    Locations[System][4][Loc::Kind] = Loc::KindWormhole;
    Locations[System][1][Loc::Kind] = Loc::KindSun;
    struct Case {
        int32_t selected, shipAt;
        const char *first, *second, *third;  // null: left as it was
    };
    const Case cases[] = {
        {2, 2, "Dock", "Info", "Trade"},   {4, 4, "Jump", "Info", "Prices"},
        {4, 2, "Fly to", "Info", "Prices"}, {1, 1, nullptr, nullptr, nullptr},
        {1, 2, "Fly to", nullptr, "Prices"}, {-2, -2, nullptr, nullptr, nullptr},
        {0, 0, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SelectedLocation = c.selected;
        PlayerShip[Ship::Location] = c.shipAt;
        const OptionCaptions options = ReadOptionCaptions();
        const char* expected[] = {c.first, c.second, c.third};
        for (int n = 1; n <= 3; ++n) {
            const auto& caption = options.caption[n];
            if (expected[n - 1] == nullptr) {
                EXPECT_FALSE(caption.has_value()) << c.selected << " button " << n;
            } else {
                EXPECT_EQ(caption.value_or("(none)"), expected[n - 1]) << c.selected << " button " << n;
            }
        }
        EXPECT_EQ(options.caption[4], "Missions");
        EXPECT_EQ(options.caption[5], "Pirating");
        EXPECT_EQ(options.caption[6], "Galaxy");
        EXPECT_EQ(options.caption[7], "Options");
    }
}

TEST_F(StatusFiguresTest, SiegeAlertFollowsTheShipsSystem)
{
    EXPECT_FALSE(ReadOptionCaptions().siegeAlert);
    StarSystems[System][Sys::Sieged] = 1;
    EXPECT_TRUE(ReadOptionCaptions().siegeAlert);
    PlayerShip[Ship::System] = System + 1;
    EXPECT_FALSE(ReadOptionCaptions().siegeAlert);
    PlayerShip[Ship::System] = 0;
    EXPECT_FALSE(ReadOptionCaptions().siegeAlert) << "no system: nothing read outside the tables";
}

// The labels of the mode for the visually impaired give the shields and the experience in single
// per cents of the points, finer than the bars beside them.
TEST_F(StatusFiguresTest, BlindLabelValuesArePerCentsOfThePoints)
{
    PlayerName = "Nova";
    Player[PlayerF::Faction] = 1;
    Player[PlayerF::Rank] = 2;
    const TravelBlindValues values = ReadTravelBlindValues();
    EXPECT_EQ(values.ship, "Your ship: " + GetShipClassName(ShipClass) + " (Click for ship status screen)");
    EXPECT_EQ(values.name, "Your name is: " + GetRankShortName(1, 2) + " Nova (Click for personal status)");

    struct Case {
        int32_t shipClass, shields;
        int32_t level, points;
        const char* shieldsText;
        const char* experienceText;
    };
    ASSERT_EQ(maxShields, 100);
    const Case cases[] = {
        {ShipClass, 50, 1, 2000, "Your shields: 50%", "Experience 50% until level up."},  // bars 12/25, 9/19
        {ShipClass, 49, 1, 3999, "Your shields: 49%", "Experience 99% until level up."},  // bars 12/25, 18/19
        {ShipClass, 1, 1, 39, "Your shields: 1%", "Experience 0% until level up."},       // bar 1/25
        {ShipClass, 200, 1, -50, "Your shields: 200%", "Experience -1% until level up."},
        {0, 7, 0, 2000, "Your shields: 700%", "Experience 200000% until level up."},  // divided by 1
        {ShipClass, 50, 20, 30000000, "Your shields: 50%", "Experience 266% until level up."},  // the top level
    };
    for (const Case& c : cases) {
        PlayerShip[Ship::ShipClass] = c.shipClass;
        PlayerShip[Ship::Shields] = c.shields;
        Player[PlayerF::Level] = c.level;
        Player[PlayerF::ExperiencePoints] = c.points;
        const TravelBlindValues read = ReadTravelBlindValues();
        EXPECT_EQ(read.shields, c.shieldsText) << c.shields;
        EXPECT_EQ(read.experience, c.experienceText) << c.points << " at level " << c.level;
    }
}

} // namespace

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
            if (expected[n - 1] == nullptr)
                EXPECT_FALSE(caption.has_value()) << c.selected << " button " << n;
            else
                EXPECT_EQ(caption.value_or("(none)"), expected[n - 1]) << c.selected << " button " << n;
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

TEST_F(StatusFiguresTest, BlindLabelValues)
{
    PlayerName = "Nova";
    Player[PlayerF::Faction] = 1;
    Player[PlayerF::Rank] = 2;
    Player[PlayerF::ExperiencePoints] = 2000;
    PlayerShip[Ship::Shields] = maxShields / 2;
    const TravelBlindValues values = ReadTravelBlindValues();
    EXPECT_EQ(values.ship, "Your ship: " + GetShipClassName(ShipClass) + " (Click for ship status screen)");
    EXPECT_EQ(values.shields, "Your shields: 50%");
    EXPECT_EQ(values.name, "Your name is: " + GetRankShortName(1, 2) + " Nova (Click for personal status)");
    EXPECT_EQ(values.experience, "Experience 50% until level up.");

    // A level without a threshold and a ship without shields divide by 1.
    Player[PlayerF::Level] = 0;
    PlayerShip[Ship::ShipClass] = 0;
    PlayerShip[Ship::Shields] = 7;
    EXPECT_EQ(ReadTravelBlindValues().shields, "Your shields: 700%");
    EXPECT_EQ(ReadTravelBlindValues().experience, "Experience 200000% until level up.");
    // The top level has no cap on points: times 100 they pass 32 bits.
    Player[PlayerF::Level] = 20;
    ASSERT_EQ(GetExperienceForLevel(20), 11250000);
    Player[PlayerF::ExperiencePoints] = 30000000;
    EXPECT_EQ(ReadTravelBlindValues().experience, "Experience 266% until level up.");
}

} // namespace

#include "ships/OwnFactionTest.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "ships/FleetOrders.h"
#include "ships/Screen_FleetCommand.h"
#include "ships/ShipScreensService.h"
#include "simulation/NewsList.h"
#include "state/Money.h"
#include "state/records/MissionRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SpawnRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t Sol = 1, Carse = 2, Moor = 7, NewMoscow = 13;
constexpr int32_t FleetSpawn = 2;

// Hope's fleet looks through its wormholes at New Moscow (Dedivez, at war, twice), Carse (at
// war, but under siege already), Finis (its own), Moor (a faction at peace) and Sol (a capital at
// war).
class FleetCommandTest : public OwnFactionTest {
protected:
    void SetUp() override
    {
        OwnFactionTest::SetUp();
        for (int32_t f = Fac::Federation; f <= Fac::Dedivez; ++f) {
            Factions[f][Fac::Exists] = 1;
            Factions[Fac::OwnFaction][Fac::AtWar(f)] = f != Fac::OuterRim;
        }
        StarSystems[Moor][Sys::Owner] = Fac::OuterRim;
        StarSystems[Carse][Sys::Sieged] = 1;
        for (int32_t l = 1; l <= LastLocation; ++l)
            if (Locations[Hope][l][Loc::Kind] == Loc::KindWormhole) Locations[Hope][l][Loc::Exists] = 0;
        const int32_t wormholes[][2] = {{4, NewMoscow}, {5, Carse}, {6, Finis}, {7, Moor}, {8, Sol}, {9, NewMoscow}};
        for (const auto& [l, d] : wormholes) {
            Locations[Hope][l][Loc::Exists] = 1;
            Locations[Hope][l][Loc::Kind] = Loc::KindWormhole;
            Locations[Hope][l][Loc::Destination] = d;
        }
    }

    static void StandAtTheFleet()
    {
        Spawns[Hope][FleetSpawn][Spawn::Present] = 1;
        Spawns[Hope][FleetSpawn][Spawn::Type] = Spawn::OwnFleet;
        PlayerShip[Ship::System] = Hope;
        PlayerShip[Ship::Location] = -FleetSpawn;
    }
};

TEST_F(FleetCommandTest, TheReportNamesTheFleetItsTargetsAndItsNextUpgrade)
{
    EXPECT_EQ(FleetTargets(Hope), (std::vector<int32_t>{NewMoscow, Sol, NewMoscow}));
    const std::string several =
        "We can deploy and start an ostrand of the neighboring systems (New Moscow, Sol, New Moscow) at any time.";
    const std::string cruiserUpgrade =
        "In order to upgrade my command to a battleship battlegroup I would need $" + FormatMoney(10'000'000) +
        " credits.";
    const struct {
        int32_t level;
        bool onlySol, sieged;
        std::string tail;
    } cases[] = {
        {1, false, false,
         " the Hope destroyer fleet is at your command. My battlegroup consists of three destroyers flottilas and "
         "supporting corvettes. " + several + " In order to upgrade my command to a cruiser battlegroup I would need $" +
             FormatMoney(5'000'000) + " credits.\""},
        {2, true, false,
         " the Hope cruiser fleet is at your command. My battlegroup consists of two cruisers squadrons, three "
         "destroyer flottilas and supporting corvettes. We can deploy and start an ostrand of the Sol system at any "
         "time. " + cruiserUpgrade + "\""},
        {3, false, true,
         " the Hope battleship fleet is at your command. My battlegroup consists of one battleship and two cruiser "
         "flottilas as well as hundreds of supporting smaller ships. We are currently fighting off the enemy ostrand "
         "in this system. \""},
    };
    for (const auto& c : cases) {
        StarSystems[Hope][Sys::FleetLevel] = c.level;
        StarSystems[Hope][Sys::Sieged] = c.sieged;
        StarSystems[NewMoscow][Sys::Sieged] = c.onlySol;
        const std::string report = FleetReportText();
        ASSERT_GE(report.size(), c.tail.size());
        EXPECT_EQ(report.substr(report.size() - c.tail.size()), c.tail) << report;
        EXPECT_NE(report.find("Sir,"), std::string::npos) << report;
    }
    StarSystems[Hope][Sys::Sieged] = 0;
    StarSystems[Sol][Sys::Sieged] = 1;
    StarSystems[NewMoscow][Sys::Sieged] = 1;
    EXPECT_NE(FleetReportText().find("Because we are surrounded by friendly systems, systems currently invaded or "
                                     "enemy capital systems I have ordered most of the crews to R&&R. "),
              std::string::npos);
}

TEST_F(FleetCommandTest, AnUpgradeCostsTheCaptainsCredits)
{
    const struct {
        int32_t level, credits;
        int answer;
        std::vector<std::string> topics;
        int32_t levelAfter, creditsAfter;
    } cases[] = {
        {3, 50'000'000, 1, {"N/A"}, 3, 50'000'000},
        {1, 4'999'999, 1, {"Upgrade?", "N/A"}, 1, 4'999'999},
        {1, 5'000'000, 1, {"Upgrade?"}, 2, 0},
        {1, 5'000'000, 2, {"Upgrade?"}, 1, 5'000'000},
        {2, 10'000'001, 1, {"Upgrade?"}, 3, 1},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        StarSystems[Hope][Sys::FleetLevel] = c.level;
        StarSystems[Hope][Sys::Treasury] = 0;
        Player[PlayerF::Credits] = c.credits;
        if (c.level < 3) boxes.Answer("Form38", c.answer);
        UpgradeFleet();
        EXPECT_EQ(boxes.Topics(), c.topics) << "level " << c.level << " credits " << c.credits;
        EXPECT_EQ(StarSystems[Hope][Sys::FleetLevel], c.levelAfter) << "level " << c.level;
        EXPECT_EQ(Player[PlayerF::Credits], c.creditsAfter) << "level " << c.level;
        EXPECT_EQ(StarSystems[Hope][Sys::Treasury], 0) << "the system's treasury does not pay";
    }
    EXPECT_EQ(boxes[0].text, "\"Sir, you would like me to upgrade my command to a battleship battlegroup for $" +
                                 FormatMoney(10'000'000) + " credits?\"");
    EXPECT_EQ(boxes[0].picture, "Pirate2.jpg");
    EXPECT_EQ(boxes[0].options, (std::vector<std::string>{"Yes", "No"}));
}

TEST_F(FleetCommandTest, AnOrderOpensTheSiegeOfTheTargetChosen)
{
    StandAtTheFleet();
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
        MissionBoards[Sol][slot][Mission::Present] = 1;
        MissionBoards[Sol][slot][Mission::SiegeSystem] = 99;  // marks the old offers
    }
    boxes.Answer("Form38", 2).Answer("Form38", 1);
    OrderFleetAttack();
    ASSERT_EQ(boxes.Topics(), (std::vector<std::string>{"Battle command", "Battle command"}));
    EXPECT_EQ(boxes[0].text, "\"Sir, we are ready to deploy and attack the New Moscow system, which is currently held "
                             "by the " + FactionNames[Fac::Dedivez][Fac::TextLongName] +
                                 ". Would you like me to give the order?");
    EXPECT_NE(boxes[1].text.find("attack the Sol system"), std::string::npos);

    const TDataRow& sol = StarSystems[Sol];
    EXPECT_EQ(sol[Sys::Sieged], 1);
    EXPECT_EQ(sol[Sys::SiegeAttacker], Fac::OwnFaction);
    EXPECT_GE(sol[Sys::SiegeLength], 200);
    EXPECT_LE(sol[Sys::SiegeLength], 399);
    EXPECT_EQ(StarSystems[NewMoscow][Sys::Sieged], 0);
    EXPECT_EQ(StarSystems[Hope][Sys::FleetTarget], Sol);
    EXPECT_EQ(Spawns[Hope][FleetSpawn][Spawn::Present], 0) << "the fleet leaves for the attack";
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot)
        EXPECT_NE(MissionBoards[Sol][slot][Mission::SiegeSystem], 99) << "renewed: " << slot;
    EXPECT_EQ(NewsItems[1][News::Type], NewsType::SystemAttacked);
    EXPECT_EQ(NewsItems[1][News::Subject], Fac::OwnFaction);
    EXPECT_EQ(NewsItems[1][News::Second], Fac::Federation);
    EXPECT_EQ(NewsItems[1][News::System], Sol);
    EXPECT_EQ(NewsHeadlines[1], "Sol system under attack!");

    // From a planet of the system, or from a treasure found there, no hidden location is touched;
    // New Moscow is the first target left.
    for (int32_t place : {1, -3}) {
        boxes.Clear();
        StarSystems[NewMoscow][Sys::Sieged] = 0;
        PlayerShip[Ship::Location] = place;
        Spawns[Hope][1][Spawn::Present] = 1;
        Spawns[Hope][1][Spawn::Type] = Spawn::OwnFleet;
        Spawns[Hope][3][Spawn::Present] = 1;
        Spawns[Hope][3][Spawn::Type] = Spawn::Treasure;
        boxes.Answer("Form38", 1);
        OrderFleetAttack();
        EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Battle command"}));
        EXPECT_EQ(StarSystems[NewMoscow][Sys::Sieged], 1);
        EXPECT_EQ(StarSystems[Hope][Sys::FleetTarget], NewMoscow);
        EXPECT_EQ(Spawns[Hope][1][Spawn::Present], 1) << place;
        EXPECT_EQ(Spawns[Hope][3][Spawn::Present], 1) << place;
    }

    // Declining every target changes nothing.
    boxes.Clear();
    StarSystems[Sol][Sys::Sieged] = 0;
    StarSystems[NewMoscow][Sys::Sieged] = 0;
    OrderFleetAttack();
    EXPECT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(StarSystems[Sol][Sys::Sieged] + StarSystems[NewMoscow][Sys::Sieged], 0);
    EXPECT_EQ(StarSystems[Hope][Sys::FleetTarget], NewMoscow);
}

TEST_F(FleetCommandTest, OrdersAreRefusedUnderSiegeAndWithoutTargets)
{
    StarSystems[Hope][Sys::Sieged] = 1;
    OrderFleetAttack();
    StarSystems[Hope][Sys::Sieged] = 0;
    for (int32_t f = Fac::Federation; f <= Fac::Dedivez; ++f) Factions[Fac::OwnFaction][Fac::AtWar(f)] = 0;
    OrderFleetAttack();
    ASSERT_EQ(boxes.Topics(), (std::vector<std::string>{"N/A", "N/A"}));
    EXPECT_EQ(boxes[0].text,
              "Your fleet is busy fighting off the ostrand in this system. You cannot deploy it at this time.");
    EXPECT_EQ(boxes[1].text, "You can only send a fleet to a neighboring system that belongs to a hostile faction, is "
                             "not currently invaded and is no capital system.");
    EXPECT_EQ(StarSystems[Hope][Sys::FleetTarget], 0);
}

TEST_F(FleetCommandTest, LeavingTheFleetCommandPassesADay)
{
    const int32_t today = GameDate;
    const int32_t counter = StarSystems[Hope][Sys::WeeklyDayCounter];
    Click("Form45", "Label54")
        .Then([] {
            EXPECT_TRUE(Form44->Visible());
            EXPECT_EQ(Form44->SystemLabel->Caption(), "Hope");
        })
        .Click("Form44", "Label2")
        .Click("Form44", "Interface7")
        .Then([&] {
            EXPECT_FALSE(Form44->Visible());
            EXPECT_EQ(GameDate, today + 1);
            EXPECT_EQ(StarSystems[Hope][Sys::WeeklyDayCounter], counter + 1) << "the own systems' day ran";
        })
        .Click("Form45", "Label55");
    ShipScreens().ShowSystemManagement();
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "Form38");
    EXPECT_EQ(boxes[0].topic, "Fleet report");
    EXPECT_EQ(boxes[0].options, (std::vector<std::string>{"Continue"}));
    EXPECT_EQ(GameDate, today + 1);
}

TEST_F(FleetCommandTest, Screenshot)
{
    ManagedSystem = Finis;
    Form44->Image1->SetPicture(FleetCommanderPicture());
    Form44->SystemLabel->SetCaption("Finis");
    SaveScreenshot(*Form44, "ships_fleet_command");
}

} // namespace

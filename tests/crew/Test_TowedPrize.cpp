// A ship taken at its bridge goes in tow, slows the next flight and is offered for sale when the
// flight arrives at a friendly planet.
#include "combat/CombatScreenService.h"
#include "shell/ShellTestSupport.h"

#include "combat/CombatSetup.h"
#include "headless/HeadlessCombat.h"
#include "headless/HeadlessBoarding.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_Startup.h"
#include "state/GalaxyData.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/FlightDays.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int32_t Sol = 1;
constexpr int32_t Home = 1;
constexpr int32_t Far = 2;
constexpr int32_t Corvette = 6;

// Puts a captain of faction 1 in a corvette at Home, with a second planet of the same faction in
// the same system to fly to.
class TowedPrize : public ShellTest {
protected:
    // Optional, so that it can be made at the end of SetUp and destroyed before the base class
    // tears down.
    std::optional<EncounterStandIn> encounters;
    void SetUp() override
    {
        ShellTest::SetUp();
        StartUp();
        ClearGameState();
        WriteGalaxyData();
        PlaySoundEffects = 0;
        AutoEndTurn = 0;
        for (int f = 1; f <= 4; ++f) Factions[f][Fac::Exists] = 1;
        StarSystems[Sol][Sys::Owner] = 1;
        Place(Home, 100, 40);
        Place(Far, 700, 440);
        Player[PlayerF::Faction] = 1;
        Player[PlayerF::Level] = 1;
        Player[PlayerF::Race] = 1;
        // Both messages count as shown already, so that they do not come between the flight and
        // the offer.
        Player[PlayerF::ForeignSystemMessageShown] = 1;
        Player[PlayerF::RaceWarMessageShown] = 1;
        ReadyPlayerShipForCombat(Corvette);
        PlayerShip[Ship::Faction] = 1;
        PlayerShip[Ship::Crewmen] = 8;
        PlayerShip[Ship::Marines] = 10;
        PlayerShip[Ship::System] = Sol;
        PlayerShip[Ship::Location] = Home;
        SelectedSystem = Sol;
        SelectedLocation = Home;
        DrawSystemView(1, Sol);
        // The handler is empty, so an announced encounter gets no reaction from this test.
        encounters.emplace([](const EncounterAnnouncement&) {});
    }
    void TearDown() override
    {
        encounters.reset();
        ShellTest::TearDown();
    }

    // Owner 1 matches the player's faction, which makes the place friendly. Home and Far lie 600
    // apart across and 400 down; places much closer together could take the same whole number of
    // days with and without a tow.
    static void Place(int32_t l, int32_t x, int32_t y)
    {
        TDataRow& place = Locations[Sol][l];
        place[Loc::Exists] = 1;
        place[Loc::Kind] = 1;
        place[Loc::Owner] = 1;
        place[Loc::AsteroidField] = 0;
        place[Loc::X] = x;
        place[Loc::Y] = y;
    }
};

TEST_F(TowedPrize, ACapturedShipIsTowedAndOfferedWhereTheFlightArrives)
{
    HeadlessBoardingSetup boarding;
    // A fixed seed keeps the boarding repeatable; the rest of the test depends on it ending in a
    // capture.
    boarding.seed = 3;
    boarding.enemyClass = Corvette;
    boarding.faction = 2;
    boarding.kind = EnemyKind::Trader;
    const HeadlessBoardingResult taken = RunHeadlessBoarding(boarding);
    ASSERT_EQ(taken.end, BoardingEnd::Captured);
    // At a planet the tow still goes ahead, after the warning.
    EXPECT_NE(std::find(taken.boxTopics.begin(), taken.boxTopics.end(), "Blocked"), taken.boxTopics.end());
    // Towing holds the class number of the towed ship, and 0 means no tow.
    ASSERT_EQ(PlayerShip[Ship::Towing], Corvette);
    EXPECT_EQ(PlayerShip[Ship::ShipyardFaction], 2);

    BoxRecorder boxes(script);
    // The answer has to be in place before the flight starts, because the offer comes up while
    // StartFlightToLocation is still running.
    boxes.Answer("FMessage2", 1);  // sell it
    const int32_t credits = Player[PlayerF::Credits];
    // LocationFlightDays is not given a destination, so the selection must be set before it is
    // called.
    SelectedLocation = Far;
    const int32_t towedDays = LocationFlightDays(false);
    // The tow is taken off just to measure the same route without it, then put back, since
    // otherwise there would be nothing to sell on arrival.
    PlayerShip[Ship::Towing] = 0;
    EXPECT_LT(LocationFlightDays(false), towedDays) << "the tow slows the flight";
    PlayerShip[Ship::Towing] = Corvette;
    const int32_t start = GameDate;
    TravelScreens().StartFlightToLocation(Far, Sol);
    EXPECT_EQ(GameDate - start, towedDays);
    EXPECT_EQ(PlayerShip[Ship::Location], Far);
    const std::vector<std::string> topics = boxes.Topics();
    EXPECT_NE(std::find(topics.begin(), topics.end(), "Keep towed ship?"), topics.end());
    // A cleared tow together with more credits than before shows that the ship was sold and not
    // merely let go.
    EXPECT_EQ(PlayerShip[Ship::Towing], 0);
    EXPECT_GT(Player[PlayerF::Credits], credits);
}

} // namespace

// A flight as the rules decide it, without the flight window: whether it starts and how long it
// takes, and what its days bring.
#include "combat/CombatScreenService.h"
#include "shell/BoxesAnswered.h"
#include "simulation/TestGalaxy.h"
#include "state/records/LocationRecord.h"
#include "travel/Flight.h"
#include "travel/FlightDays.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int32_t Sol = 1;
constexpr int32_t Home = 1;
constexpr int32_t Far = 3;

class FlightRules : public ::testing::Test {
protected:
    BoxesAnswered boxes;
    std::vector<int32_t> fightDays;  // the game date of every fight
    std::optional<EncounterStandIn> encounters;

    void SetUp() override
    {
        SetUpTestGalaxy(21);
        PlaySoundEffects = 0;
        Player[PlayerF::ForeignSystemMessageShown] = 1;
        Player[PlayerF::RaceWarMessageShown] = 1;
        PlayerShip[Ship::System] = Sol;
        PlayerShip[Ship::Location] = Home;
        // Takes the first class that needs a crew at all. With a minimum of 0, an empty ship would
        // not count as under-crewed and the crew question could not be tested.
        for (int32_t shipClass = 1; shipClass <= LastShipClass; ++shipClass)
            if (GetShipClassValue(shipClass, ShipAttr::MinCrew) > 0) {
                PlayerShip[Ship::ShipClass] = shipClass;
                break;
            }
        PlayerShip[Ship::Crewmen] = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MinCrew);
        SelectedLocation = Far;
        Locations[Sol][Far][Loc::X] = Locations[Sol][Home][Loc::X] + 600;
        encounters.emplace([this](const EncounterAnnouncement&) { fightDays.push_back(GameDate); });
    }
    void TearDown() override { encounters.reset(); }
};

TEST_F(FlightRules, TheTutorialAndTheCrewQuestionCanStopAFlight)
{
    // The argument says whether the ship is under-crewed. More than two days are required because
    // two is the length of a flight over no distance.
    const int32_t crewed = LocationFlightDays(false);
    ASSERT_GT(crewed, 2);
    Player[PlayerF::FlightEncounters] = 1;
    EXPECT_EQ(PlanInSystemFlight(false), crewed);
    EXPECT_EQ(Player[PlayerF::FlightEncounters], 0) << "a new flight counts its encounters afresh";

    TutorialActive = 1;
    TutorialStep = 5;
    Player[PlayerF::FlightEncounters] = 1;
    EXPECT_EQ(PlanInSystemFlight(false), std::nullopt);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Tutorial"});
    // -1 selects a spawn instead of a location. The tutorial is still at the step that stopped the
    // flight above.
    SelectedLocation = -1;
    EXPECT_EQ(PlanInSystemFlight(true), SpawnFlightDays(false)) << "a flight to a hidden place has no tutorial step";
    TutorialActive = 0;

    boxes.Clear();
    SelectedLocation = Far;
    PlayerShip[Ship::Crewmen] = 0;
    // Starts from 1 so that a reset to 0 would show.
    Player[PlayerF::FlightEncounters] = 1;
    EXPECT_EQ(PlanInSystemFlight(false), std::nullopt);
    EXPECT_EQ(Player[PlayerF::FlightEncounters], 1) << "a refused flight leaves the encounter count";
    // An answer of 1 accepts the short crew. The list is not cleared between the two attempts, so
    // the same question stands in it twice.
    boxes.Answer("FMessage4", 1);
    EXPECT_EQ(PlanInSystemFlight(false), LocationFlightDays(true));
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Not enough crew!", "Not enough crew!"}));
}

TEST_F(FlightRules, EachDayIsAGalaxyDayWithAtMostOneFightAFlight)
{
    ASSERT_TRUE(PlanInSystemFlight(false));
    const int32_t start = GameDate;
    int32_t days = 0;
    // The loop ends after the day that brought the fight, so `days` counts that day too and the
    // date sum below comes out exact.
    for (; days < 3000 && fightDays.empty(); ++days) PassFlightDay();
    ASSERT_EQ(fightDays.size(), 1u) << "no fight in " << days << " days";
    EXPECT_EQ(fightDays[0], GameDate) << "the galaxy's day comes before the day's fight";
    // No new flight is planned here, so these 100 days still belong to the flight that has had its
    // fight.
    for (int32_t more = 0; more < 100; ++more) PassFlightDay();
    EXPECT_EQ(GameDate, start + days + 100);
    EXPECT_EQ(fightDays.size(), 1u) << "at most one fight a flight";
    EXPECT_FALSE(FlightCutShort());
}

} // namespace

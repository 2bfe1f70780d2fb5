// A flight as the rules decide it, without the flight window: whether it starts and how long it
// takes, what its days bring, and the order of its arrival.
#include "combat/CombatScreenService.h"
#include "shell/BoxesAnswered.h"
#include "simulation/TestGalaxy.h"
#include "state/records/LocationRecord.h"
#include "story/StoryScreenService.h"
#include "story/TutorialLessonPlaces.h"
#include "travel/Arrival.h"
#include "travel/Flight.h"
#include "travel/FlightDays.h"
#include "travel/TravelScreenService.h"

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
    void TearDown() override
    {
        encounters.reset();
        TutorialActive = 0;
    }
};

// What the travel and story screens are asked during an arrival, in order.
struct ScreenCalls {
    std::vector<std::string> calls;
};

class TravelCalls : public TravelView {
public:
    explicit TravelCalls(ScreenCalls& seen) : seen_(seen) {}
    void DrawSystemView(uint8_t, int32_t) override { seen_.calls.push_back("system view"); }
    void HideFlightWindow() override { seen_.calls.push_back("flight window hidden"); }

private:
    ScreenCalls& seen_;
};

class TutorialCalls : public StoryView {
public:
    explicit TutorialCalls(ScreenCalls& seen) : seen_(seen) {}
    void EndTutorialStep6() override { seen_.calls.push_back("end 6"); }
    void BeginTutorialStep7() override { seen_.calls.push_back("begin 7"); }
    void EndTutorialStep12() override { seen_.calls.push_back("end 12"); }
    void EndTutorialStep21() override { seen_.calls.push_back("end 21"); }

private:
    ScreenCalls& seen_;
};

TEST_F(FlightRules, TheTutorialAndTheCrewQuestionCanStopAFlight)
{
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
    SelectedLocation = -1;
    EXPECT_EQ(PlanInSystemFlight(true), SpawnFlightDays(false)) << "a flight to a hidden place has no tutorial step";
    TutorialActive = 0;

    boxes.Clear();
    SelectedLocation = Far;
    PlayerShip[Ship::Crewmen] = 0;
    Player[PlayerF::FlightEncounters] = 1;
    EXPECT_EQ(PlanInSystemFlight(false), std::nullopt);
    EXPECT_EQ(Player[PlayerF::FlightEncounters], 1) << "a refused flight leaves the encounter count";
    boxes.Answer("FMessage4", 1);
    EXPECT_EQ(PlanInSystemFlight(false), LocationFlightDays(true));
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Not enough crew!", "Not enough crew!"}));
}

TEST_F(FlightRules, EachDayIsAGalaxyDayWithAtMostOneFightAFlight)
{
    ASSERT_TRUE(PlanInSystemFlight(false));
    const int32_t start = GameDate;
    int32_t days = 0;
    for (; days < 3000 && fightDays.empty(); ++days) PassFlightDay();
    ASSERT_EQ(fightDays.size(), 1u) << "no fight in " << days << " days";
    EXPECT_EQ(fightDays[0], GameDate) << "the galaxy's day comes before the day's fight";
    for (int32_t more = 0; more < 100; ++more) PassFlightDay();
    EXPECT_EQ(GameDate, start + days + 100);
    EXPECT_EQ(fightDays.size(), 1u) << "at most one fight a flight";
    EXPECT_FALSE(FlightCutShort());
}

TEST_F(FlightRules, AFlightLosingTheLastShipEndsAtOnceAndNoDayFollows)
{
    Player[PlayerF::Lives] = 1;
    encounters.emplace([](const EncounterAnnouncement&) { PlayerShip[Ship::InPlay] = 0; });
    ASSERT_TRUE(PlanInSystemFlight(false));
    FlightDay day;
    for (int32_t days = 0; days < 3000 && !day.shipLost; ++days) {
        day = FlyOneDay();
        ASSERT_FALSE(day.gameEnded);
    }
    ASSERT_TRUE(day.shipLost) << "the fight that cost the ship ends the flight";
    const int32_t lost = GameDate;
    EXPECT_TRUE(FlyOneDay().gameEnded);
    EXPECT_EQ(GameDate, lost) << "no day passes once the game is over";
}

// The arrival is recorded and drawn, the flight window goes, and only then do the tutorial's flight
// steps end: the events that follow (a day passed, a fight) find the window gone.
TEST_F(FlightRules, AnArrivalHidesTheFlightWindowBeforeTheTutorialAndTheEvents)
{
    struct Case {
        int32_t step, place;
        std::vector<std::string> tutorial;
        int32_t stepAfter;
    };
    const int32_t selling = LessonSellingLocation(Sol);
    ASSERT_GT(selling, LessonSunLocation);
    const Case cases[] = {
        {6, selling, {"end 6", "begin 7"}, 7},
        {6, LessonSunLocation, {}, 6},
        {12, LessonSunLocation, {"end 12"}, 12},
        {12, selling, {}, 12},
        {20, LessonSunLocation, {"end 21"}, 20},
    };
    for (const Case& c : cases) {
        ScreenCalls seen;
        TravelCalls travel(seen);
        TutorialCalls tutorial(seen);
        const ViewStandIn<TravelView, InstallTravelView> travelShown(&travel);
        const ViewStandIn<StoryView, InstallStoryView> tutorialShown(&tutorial);
        TutorialActive = 1;
        TutorialStep = c.step;
        PlayerShip[Ship::Location] = Home == c.place ? Far : Home;
        SelectedLocation = c.place;
        LocationPrices[Sol][selling][LessonSupplies] = 1;

        ArriveFromFlight();

        std::vector<std::string> expected = {"system view", "flight window hidden"};
        expected.insert(expected.end(), c.tutorial.begin(), c.tutorial.end());
        EXPECT_EQ(seen.calls, expected) << "step " << c.step << " at " << c.place;
        EXPECT_EQ(PlayerShip[Ship::Location], c.place);
        EXPECT_EQ(TutorialStep, c.stepAfter) << "step " << c.step << " at " << c.place;
        EXPECT_EQ(LocationPrices[Sol][selling][LessonSupplies] == LessonDearSuppliesPrice, c.stepAfter == 7)
            << "selling begins with the dear price";
    }
}

} // namespace

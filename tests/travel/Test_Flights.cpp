// Flights on the virtual clock: the travel days of a flight and of a wormhole jump, the day tick,
// the arrival and its events, the patrol scan, acting on the ship's place and its refusals.
#include "combat/CombatScreenService.h"
#include "shell/ShellTestSupport.h"

#include "combat/CombatState.h"
#include "headless/BoxRecorder.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "platform/Timer.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_Startup.h"
#include "simulation/Encounters.h"
#include "state/Abilities.h"
#include "state/GalaxyData.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "support/Screenshots.h"
#include "trade/Screen_Planet.h"
#include "travel/ActOnLocation.h"
#include "travel/Arrival.h"
#include "travel/FlightDays.h"
#include "travel/PatrolScan.h"
#include "travel/Screen_FlyTo.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int32_t Sol = 1;
constexpr int32_t Carse = 2;
constexpr int32_t Home = 1;        // a planet of Sol where the ship starts
constexpr int32_t Far = 2;         // a planet of Sol 1000 map points from Home
constexpr int32_t Wormhole = 3;    // Sol's wormhole to Carse, length 4
constexpr int32_t WayBack = 10;    // Carse's wormhole back to Sol
constexpr int32_t Corvette = 6;    // size class 2, speed 200: a divisor of 25, so 1000 points are 40 days
constexpr int32_t CorvetteCrew = 6;
// 1000 points at 25 points a day.
constexpr int32_t BaseDays = 40;
// Turns a captain's age into a date: day 0 is age 21, so age 75 is (75 - 21) * 360 = 19440.
constexpr int32_t DaysPerYear = 360;
constexpr int32_t Rum = 13;

// Plays flights through the real screens on a scripted clock. A flight's call returns when its
// window has closed, so a test queues its script steps first and compares GameDate before and
// after the call.
class Flights : public ShellTest {
protected:
    BoxRecorder boxes{script};
    std::vector<int32_t> fightDays;  // the game date of every fight
    std::optional<EncounterStandIn> encounters;

    void SetUp() override
    {
        // The base comes first: the start-up and the prepared game build on what it sets up.
        // TearDown goes the other way round.
        ShellTest::SetUp();
        StartUp();
        PrepareGame();
        // Every fight on the way is won without a screen.
        encounters.emplace([this](const EncounterAnnouncement&) { fightDays.push_back(GameDate); });
    }
    void TearDown() override
    {
        encounters.reset();
        ShellTest::TearDown();
    }

    // A corvette at Home in Sol, with Far and the wormhole in the same system.
    static void PrepareGame()
    {
        // The clearing has to come first, or it would wipe the places and the ship written below.
        // The refusal test calls this again for each of its cases and relies on nothing being left
        // from the case before.
        ClearGameState();
        WriteGalaxyData();
        PlaySoundEffects = 0;
        for (int f = 1; f <= 4; ++f) Factions[f][Fac::Exists] = 1;
        StarSystems[Sol][Sys::Owner] = 1;
        Place(Sol, Home, 1, 1, 100, 40);
        // 600 points across and 400 down from Home. The two are added, not taken as a straight
        // line, which gives the 1000 points behind BaseDays.
        Place(Sol, Far, 1, 1, 700, 440);
        Place(Sol, Wormhole, Loc::KindWormhole, 0, 300, 100);
        // Place() does not write a wormhole's destination or length, so they are set after it.
        Locations[Sol][Wormhole][Loc::Destination] = Carse;
        Locations[Sol][Wormhole][Loc::JumpDistance] = 4;
        Place(Carse, WayBack, Loc::KindWormhole, 0, 200, 200);
        Locations[Carse][WayBack][Loc::Destination] = Sol;

        Player[PlayerF::Faction] = 1;
        Player[PlayerF::Level] = 1;  // no promotion on the way
        Player[PlayerF::Race] = 1;
        // Marks both messages as already shown, so that they add no boxes to the lists the tests
        // compare. The test of the enemy warning switches the first one back on.
        Player[PlayerF::ForeignSystemMessageShown] = 1;
        Player[PlayerF::RaceWarMessageShown] = 1;
        PlayerShip[Ship::InPlay] = 1;
        PlayerShip[Ship::ShipClass] = Corvette;
        PlayerShip[Ship::Faction] = 1;
        PlayerShip[Ship::EngineType] = 0;
        PlayerShip[Ship::Crewmen] = CorvetteCrew;
        PlayerShip[Ship::System] = Sol;
        PlayerShip[Ship::Location] = Home;
        // The selection starts on the ship's own place. Acting on it therefore lands or jumps at
        // once, with no flight before it.
        SelectedLocation = Home;
        DrawSystemView(1, Sol);
    }

    // Writes each field that the tests vary for an ordinary place, the cleared asteroid field
    // included, so that a place can be set up without regard to what was there.
    static void Place(int32_t s, int32_t l, int32_t kind, int32_t owner, int32_t x, int32_t y)
    {
        Locations[s][l][Loc::Exists] = 1;
        Locations[s][l][Loc::Kind] = kind;
        Locations[s][l][Loc::Owner] = owner;
        Locations[s][l][Loc::AsteroidField] = 0;
        Locations[s][l][Loc::X] = x;
        Locations[s][l][Loc::Y] = y;
    }

    // Flies from the ship's place to `target` of Sol and returns the days the flight took.
    int32_t FlyTo(int32_t target)
    {
        // A refused flight passes no day, so the result is 0 for it. The flight has ended in
        // either case when StartFlightToLocation returns.
        int32_t start = GameDate;
        SelectedLocation = target;
        TravelScreens().StartFlightToLocation(target, Sol);
        return GameDate - start;
    }
};

// Calls the two day formulas directly, without flying. Each row changes the crew, the captain's
// age or the tow against the plain crew's 40 days.
TEST_F(Flights, TravelDaysFollowTheCrewTheCaptainAndTheTow)
{
    struct Case {
        const char* name;
        int32_t crewmen, officers, marines;
        int32_t age;
        bool underCrewed, towing, toSpawn;
        int32_t days;
    };
    // A flight to a location is cut at 99 days: an under-crewed one would take 3 * 40 = 120. A
    // flight to a spawn has no such limit, so 40 * 6 = 240 stands, and a tow multiplies that by
    // four to 960.
    const Case cases[] = {
        {"plain crew", 6, 0, 0, 21, false, false, false, BaseDays},
        {"officers among crewmen", 6, 6, 0, 21, false, false, false, 50},
        {"a marine crew", 3, 0, 7, 21, false, false, false, 30},
        {"an old captain", 6, 0, 0, 75, false, false, false, BaseDays + 10},
        {"under-crewed", 6, 0, 0, 21, true, false, false, 99},
        {"towing", 6, 0, 0, 21, false, true, false, 99},
        {"under-crewed to a spawn", 6, 0, 0, 21, true, false, true, BaseDays * 6},
        {"under-crewed and towing to a spawn", 6, 0, 0, 21, true, true, true, BaseDays * 24},
    };
    // The spawn lies at Far's coordinates, so both kinds of flight cover the same 1000 points and
    // their days can be compared.
    Spawns[Sol][1][Spawn::X] = 700;
    Spawns[Sol][1][Spawn::Y] = 440;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row writes the whole crew, the tow and the date, so no value carries over from the
        // row before.
        PlayerShip[Ship::Crewmen] = c.crewmen;
        PlayerShip[Ship::Officers] = c.officers;
        PlayerShip[Ship::Marines] = c.marines;
        PlayerShip[Ship::Towing] = c.towing ? Corvette : 0;
        GameDate = (c.age - 21) * DaysPerYear;
        // With -1 selected the days are worked out to the spawn set up above.
        SelectedLocation = c.toSpawn ? -1 : Far;
        EXPECT_EQ(c.toSpawn ? SpawnFlightDays(c.underCrewed) : LocationFlightDays(c.underCrewed), c.days);
    }
    // Home is where the ship already is, so the distance is 0 and the lower limit shows.
    SelectedLocation = Home;
    EXPECT_EQ(LocationFlightDays(false), 2) << "no distance is still two days";
}

TEST_F(Flights, ADoubleClickOnAPlanetFliesThereDayByDay)
{
    int32_t start = GameDate;
    TForm2& travel = TravelScreenInUse();
    // At 50 ms a day, 525 ms fall between the tenth tick and the eleventh. The check therefore
    // does not depend on which of two events at the same moment runs first. The window then shows
    // 40 - 10 = 30 days left, and the long wait covers the 1500 ms they need.
    script.DoubleClick("Form2", "Pic_Planet2")
        .Wait(525)
        .Call([&] {
            EXPECT_TRUE(Form4->Modal());
            EXPECT_EQ(GameDate - start, 10) << "a day every 50 ms";
            EXPECT_EQ(Form4->Label2->Caption(), "30");
            EXPECT_EQ(PlayerShip[Ship::Location], Home) << "still on the way";
            SaveScreenshot(CaptureForm(*Form4), "flight_window");
        })
        .Wait(5000)
        .Call([&travel] {
            // The game is marked as ended before the screen closes, so that closing it asks no
            // question that would hold up the script.
            GameEnded = 1;
            travel.Close();
        });
    travel.ShowModal();
    EXPECT_EQ(GameDate - start, BaseDays);
    EXPECT_EQ(PlayerShip[Ship::Location], Far);
    // The arrival makes the prices of the system and of the planet known, which shows that it ran
    // and that the ship was not merely moved.
    EXPECT_EQ(PricesKnownSystems[Sol], 1);
    EXPECT_EQ(PricesKnownLocations[Far], 1);
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(Form4->Timer1->Enabled());
    EXPECT_TRUE(script.Finished());
}

TEST_F(Flights, AFlightInterruptedByAFightFliesOnAndArrives)
{
    // Fights come by chance, so the ship shuttles between Home and Far until one happens, for at
    // most 40 flights. Each flight must last its full 40 days and reach its target, including the
    // one with the fight.
    for (int flight = 0; flight < 40 && fightDays.empty(); ++flight) {
        int32_t target = PlayerShip[Ship::Location] == Home ? Far : Home;
        ASSERT_EQ(FlyTo(target), BaseDays);
        EXPECT_EQ(PlayerShip[Ship::Location], target);
    }
    // The loop stops after the first flight that had a fight, so a second entry could only come
    // from that same flight.
    ASSERT_EQ(fightDays.size(), 1u) << "at most one fight a flight";
}

TEST_F(Flights, TheCrewQuestionAndTheTutorialCanStopAFlight)
{
    // One crewman is below the corvette's minimum. No answer is prepared, and the recorder's reply
    // without one turns the flight down.
    PlayerShip[Ship::Crewmen] = 1;
    Player[PlayerF::FlightEncounters] = 1;
    EXPECT_EQ(FlyTo(Far), 0);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Not enough crew!"});
    EXPECT_EQ(Player[PlayerF::FlightEncounters], 1) << "a refused flight leaves the encounter count";

    boxes.Clear();
    // An answer of 1 flies on with the short crew.
    boxes.Answer("FMessage4", 1);
    EXPECT_EQ(FlyTo(Far), 99) << "three times 40, at most 99";
    EXPECT_EQ(PlayerShip[Ship::Location], Far);

    boxes.Clear();
    // The crew is still too small here, yet only the tutorial's box appears: the tutorial stops
    // the flight before the crew question is reached.
    TutorialActive = 1;
    TutorialStep = 5;
    EXPECT_EQ(FlyTo(Home), 0);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Tutorial"});
    TutorialActive = 0;
}

TEST_F(Flights, ClosingTheGameDuringAFlightStopsTheTimer)
{
    // The ticks at 50, 100 and 150 ms pass three days. The game ends at 175 ms, and the tick at
    // 200 ms finds it ended and closes the window without passing a fourth.
    script.Wait(175).Call([] { GameEnded = 1; });
    int32_t days = FlyTo(Far);
    EXPECT_EQ(days, 3) << "the tick after the end of the game closes the window";
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(Form4->Timer1->Enabled());
    EXPECT_EQ(PlayerShip[Ship::Location], Home) << "no arrival";
    // GameEnded is a global, so it is put back for whatever runs next.
    GameEnded = 0;
}

TEST_F(Flights, AWormholeJumpReachesTheWayBackOfTheNextSystem)
{
    struct Case {
        const char* name;
        int32_t engine;
        bool navigation, underCrewed, towing;
        int32_t days;
    };
    // The wormhole's length is 4. The basic engine needs four days for each unit, so 16, and a
    // short crew triples that to 48. The hyperspace engine needs 10, which the navigation ability
    // halves to 5.
    const Case cases[] = {
        {"basic engine", 0, false, false, false, 16},
        {"towing does not slow a jump", 0, false, false, true, 16},
        {"under-crewed, without a question", 0, false, true, false, 48},
        {"hyperspace engine and navigation", Engines::Hyperspace, true, false, false, 5},
        {"hyperspace engine alone", Engines::Hyperspace, false, false, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        PlayerShip[Ship::System] = Sol;
        // The ship already stands at the wormhole and has it selected, so acting on it jumps at
        // once and the days counted are those of the jump alone.
        PlayerShip[Ship::Location] = Wormhole;
        PlayerShip[Ship::EngineType] = c.engine;
        PlayerShip[Ship::Crewmen] = c.underCrewed ? 1 : CorvetteCrew;
        PlayerShip[Ship::Towing] = c.towing ? Corvette : 0;
        PlayerAbilities[Ability::HyperspaceNavigation] = c.navigation ? 1 : 0;
        // The hint flag and the known prices start opposite to what the arrival should leave, so
        // the checks below cannot pass on old values.
        Player[PlayerF::TreasureFleetHintShown] = 1;
        PricesKnownSystems[Carse] = 0;
        SelectedSystem = Sol;
        SelectedLocation = Wormhole;
        int32_t start = GameDate;
        // Returns after the jump and the arrival, so the date and the ship's new place can be read
        // straight away.
        ActOnSelectedLocation();
        EXPECT_EQ(GameDate - start, c.days);
        EXPECT_EQ(PlayerShip[Ship::System], Carse);
        EXPECT_EQ(PlayerShip[Ship::Location], WayBack);
        EXPECT_EQ(SelectedSystem, Carse);
        EXPECT_EQ(PricesKnownSystems[Carse], 1) << "the arrival ran at the far end";
        EXPECT_EQ(Player[PlayerF::TreasureFleetHintShown], 0);
        // Looks for this one topic instead of comparing the whole list, because the days of the
        // jump may bring other boxes.
        for (const ShownBox& box : boxes.Boxes()) EXPECT_NE(box.topic, "Not enough crew!") << "a jump never asks";
    }
}

TEST_F(Flights, TheArrivalWarnsOfEnemiesThenOfTheTowInThatOrder)
{
    // The system and the planet both belong to faction 2, which is at war with the player's
    // faction 1. The arrival therefore warns instead of offering to sell or keep the tow.
    StarSystems[Sol][Sys::Owner] = 2;
    Locations[Sol][Far][Loc::Owner] = 2;
    Factions[2][Fac::AtWar(1)] = 1;
    // PrepareGame marks this message as shown, which would hold back the warning. The arrival sets
    // the flag again, as checked at the end.
    Player[PlayerF::ForeignSystemMessageShown] = 0;
    PlayerShip[Ship::Towing] = Corvette;
    FlyTo(Far);
    std::vector<std::string> topics = boxes.Topics();
    // The days of the flight may bring boxes of their own, so only the last two are compared. The
    // size check keeps `end() - 2` inside the list.
    ASSERT_GE(topics.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(topics.end() - 2, topics.end()),
              (std::vector<std::string>{"Enemy system", "Careful!"}));
    EXPECT_EQ(PlayerShip[Ship::Towing], Corvette) << "the tow stays";
    EXPECT_EQ(Player[PlayerF::ForeignSystemMessageShown], 1);
}

TEST_F(Flights, ATowedPrizeIsSoldOrKeptAtAFriendlyPlanet)
{
    constexpr int32_t Fighter = 1;  // no crew room: the crew must leave the kept ship
    // In this box 1 sells the towed ship and 2 keeps it. Keeping it makes the fighter the player's
    // ship, so the class changes and the tow is empty either way.
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        boxes.Clear();
        boxes.Answer("FMessage2", answer);
        PlayerShip[Ship::ShipClass] = Corvette;
        PlayerShip[Ship::Towing] = Fighter;
        PlayerShip[Ship::Crewmen] = 40;
        Player[PlayerF::Credits] = 1000;
        SelectedLocation = Far;
        // Stands in for a flight: RecordArrival makes the selected place the ship's place, and the
        // events that follow read it from there. The order of the two calls matters.
        RecordArrival();
        RunArrivalEvents();
        EXPECT_EQ(PlayerShip[Ship::Towing], 0);
        if (answer == 1) {
            EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Keep towed ship?", "Enemy ship sold!"}));
            EXPECT_GT(Player[PlayerF::Credits], 1000);
            EXPECT_EQ(PlayerShip[Ship::ShipClass], Corvette);
        } else {
            EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Keep towed ship?", "Crew members leave!"}));
            EXPECT_EQ(PlayerShip[Ship::ShipClass], Fighter);
            EXPECT_LT(PlayerShip[Ship::Crewmen], 40);
        }
    }
}

// The police ship's class is drawn first, military at the latest after a thousand draws, and its
// level after it: the draws of the find, the flag, the class and the level, in that order.
TEST_F(Flights, APatrolsClassIsDrawnBeforeItsLevel)
{
    PlayerCargo[Rum] = 5;
    const int32_t owner = StarSystems[Sol][Sys::Owner];
    // Each seed is used twice, first by the scan and then by a replay of its draws. A draw added,
    // dropped or moved ahead of the class shifts the sequence, and over twenty seeds the two would
    // come apart.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        ASSERT_TRUE(PatrolContrabandScan(1, false));
        SeedRandom(seed);
        // These two results are thrown away. They only move the generator past the draw of the
        // find, made with the same die of 1, and the draw of the flag.
        Random(1);
        Random(60);
        int32_t expected = 0;
        // If no military class turns up, the last of the 1001 draws stands, whatever its role.
        for (int draw = 0; draw <= 1000; ++draw) {
            expected = PickEncounterShipClass(EncounterSituation(Sol), Sol, PlayerSizeClass(), 0, owner);
            if (GetShipClassValue(expected, ShipAttr::Role) == MilitaryRole) break;
        }
        EXPECT_EQ(EnemyShip[Ship::ShipClass], expected) << seed;
    }
}

TEST_F(Flights, APatrolFindsProhibitedGoodsFlagsThePlayerAndAttacks)
{
    PlayerCargo[Rum] = 5;
    // Counted on from -20, the new flag could be as low as 40. The lower limit of 60 below thus
    // shows that the scan starts from 0 when the flag is negative.
    Factions[1][Fac::CriminalFlag] = -20;
    Locations[Sol][6][Loc::Kind] = Loc::KindPirateHideout;
    // The hideout is there but hidden. The scan's tip brings it onto the map, and because it then
    // exists, the second scan has no tip to give.
    Locations[Sol][6][Loc::Exists] = 0;
    Locations[Sol][6][Loc::HideoutRevealed] = 0;
    EXPECT_TRUE(PatrolContrabandScan(1, true)) << "a die of 1 always finds";
    EXPECT_GE(Factions[1][Fac::CriminalFlag], 60) << "a negative flag restarts from 0";
    EXPECT_LT(Factions[1][Fac::CriminalFlag], 120);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Contraband detected!", "Pirate hideout"}));
    EXPECT_EQ(Locations[Sol][6][Loc::Exists], 1);
    EXPECT_EQ(fightDays.size(), 1u);
    EXPECT_EQ(EnemySkillBar[BarSlot::EventSkill], Skill::TractorBeam);
    EXPECT_EQ(EnemyShip[Ship::Faction], 1);

    boxes.Clear();
    EXPECT_TRUE(PatrolContrabandScan(1, true));
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Contraband detected!"}) << "the hideout tip comes once";

    struct Quiet {
        const char* name;
        int32_t place;
        int32_t kind;
        int32_t owner;
    };
    // The goods are still aboard, as the second scan showed, and a die of 1 finds them without
    // fail. Only the place can therefore keep a scan quiet. The last row makes Home an ordinary
    // planet again and moves the ship to a spawn.
    const Quiet quiet[] = {{"a sun", Home, Loc::KindSun, 1},
                           {"a hideout", Home, Loc::KindPirateHideout, 1},
                           {"the own faction's planet", Home, 1, Fac::OwnFaction},
                           {"a spawn", -1, 1, 1}};
    for (const Quiet& q : quiet) {
        SCOPED_TRACE(q.name);
        Locations[Sol][Home][Loc::Kind] = q.kind;
        Locations[Sol][Home][Loc::Owner] = q.owner;
        PlayerShip[Ship::Location] = q.place;
        EXPECT_FALSE(PatrolContrabandScan(1, true));
    }
}

// Each case spoils one condition for landing or jumping, then checks that a single box names the
// reason and that no day, move, screen or fight follows.
TEST_F(Flights, ActingOnAPlaceRefusesWithItsReason)
{
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so each preparation works
        // on the global state alone.
        void (*prepare)();
        const char* topic;
    };
    // The enemy planet and the rebellion differ only in who owns the system. A planet of faction 2
    // is an enemy planet in faction 2's own system and a rebellion in a system of faction 1. Both
    // hunted cases show the same topic, one as a notice and one as the question whether to sneak
    // in, which is declined here.
    const Case cases[] = {
        {"asteroid field", [] { Locations[Sol][Home][Loc::AsteroidField] = 1; }, "N/A!"},
        {"hunted without street rules", [] { Factions[1][Fac::CriminalFlag] = 10; }, "Careful!"},
        {"hunted with street rules, declining to sneak in",
         [] {
             Factions[1][Fac::CriminalFlag] = 10;
             PlayerAbilities[Ability::StreetRules] = 1;
         },
         "Careful!"},
        {"enemy planet",
         [] {
             StarSystems[Sol][Sys::Owner] = 2;
             Locations[Sol][Home][Loc::Owner] = 2;
             Factions[1][Fac::AtWar(2)] = 1;
         },
         "Enemy planet!"},
        {"rebellion",
         [] {
             Locations[Sol][Home][Loc::Owner] = 2;
             Factions[1][Fac::AtWar(2)] = 1;
         },
         "Rebellion!"},
        {"tutorial lock",
         [] {
             TutorialActive = 1;
             TutorialStep = 10;
         },
         "Tutorial"},
        {"fighter at a wormhole",
         [] {
             PlayerShip[Ship::ShipClass] = 1;
             PlayerShip[Ship::Location] = Wormhole;
             SelectedLocation = Wormhole;
         },
         "No jump engines!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh game, so that no flag, war or ship from the case before
        // can cause the refusal.
        PrepareGame();
        int32_t date = GameDate;
        c.prepare();
        // Read after the preparation, because the wormhole case moves the ship.
        int32_t place = PlayerShip[Ship::Location];
        ActOnSelectedLocation();
        EXPECT_EQ(boxes.Topics(), std::vector<std::string>{c.topic});
        EXPECT_EQ(GameDate, date);
        EXPECT_EQ(PlayerShip[Ship::System], Sol);
        EXPECT_EQ(PlayerShip[Ship::Location], place);
        EXPECT_FALSE(Form6->Visible());
        EXPECT_TRUE(fightDays.empty());
        // Switched off before the next case, so that the tutorial cannot stop it.
        TutorialActive = 0;
        boxes.Clear();
    }
}

TEST_F(Flights, LandingOnAFriendlyPlanetOpensThePlanetScreen)
{
    bool shown = false;
    // Queued before the call below, which does not return until the planet screen has closed. The
    // click on Interface12 is what closes it.
    script.Call([&shown] { shown = Form6->Modal(); }).Click("Form6", "Interface12");
    ActOnSelectedLocation();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Form6->Visible());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_TRUE(script.Finished());
}

} // namespace

namespace {

// A seed whose first draw of Random(100) is at most (`atMost`) or above (`!atMost`) the limit.
uint64_t SeedFirstDraw(int32_t limit, bool atMost)
{
    // The search has no upper end, so the limit must leave some draws of Random(100) on the wanted
    // side, as 50 does for both. The generator has already made one draw on return, so a caller
    // has to seed it again with the result.
    for (uint64_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if ((Random(100) <= limit) == atMost) return seed;
    }
}

// The attempt is decided by a draw of 100: up to 50 the ship lands, above that a patrol ship
// attacks. The first half clicks through the real boxes to the planet screen, the second answers
// them through the recorder.
TEST_F(Flights, SneakingInPastHuntingPatrolsLandsOrBringsAPatrolShip)
{
    Factions[1][Fac::CriminalFlag] = 10;
    PlayerAbilities[Ability::StreetRules] = 1;

    bool landed = false;
    script.Click("FMessage4", "Interface2")
        .Call([] { EXPECT_EQ(FMessage3->Topic->Caption(), "Success!"); })
        .Click("FMessage3", "Interface2")
        .Call([&landed] { landed = Form6->Modal(); })
        .Click("Form6", "Interface12");
    // Seeded right before the call, because the draw that decides has to be the first one made
    // after it.
    SeedRandom(SeedFirstDraw(50, true));
    ActOnSelectedLocation();
    EXPECT_TRUE(landed);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(fightDays.empty());

    boxes.Clear();
    boxes.Answer("FMessage4", 1);
    // Takes the same road with a first draw above 50, so the yes to the question ends in a fight
    // and the ship stays at Home.
    SeedRandom(SeedFirstDraw(50, false));
    ActOnSelectedLocation();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Careful!", "Failed!"}));
    ASSERT_EQ(fightDays.size(), 1u);
    EXPECT_EQ(EnemyShip[Ship::Faction], 1) << "the system owner's patrol";
    EXPECT_GT(GetShipSizeClass(EnemyShip[Ship::ShipClass]), GetShipSizeClass(Corvette)) << "a larger ship";
    EXPECT_EQ(PlayerShip[Ship::Location], Home);
}

} // namespace

namespace {

TEST_F(Flights, ALostFightWithALifeLeftEndsTheFlightAtItsTarget)
{
    // A fixed seed makes the chance of a fight fall the same way in every run.
    SeedRandom(21);
    Player[PlayerF::Lives] = 3;
    encounters.emplace([this](const EncounterAnnouncement&) {
        fightDays.push_back(GameDate);
        // A ship out of play is how the flight learns that the fight was lost. With lives left,
        // the ship must be back in play once the flight is over.
        PlayerShip[Ship::InPlay] = 0;
    });
    int32_t days = BaseDays, target = Home;
    for (int flight = 0; flight < 40 && fightDays.empty(); ++flight) {
        // Kept outside the loop so that the checks know where the interrupted flight was heading.
        // The ship must end up there although the remaining days were dropped.
        target = PlayerShip[Ship::Location] == Home ? Far : Home;
        days = FlyTo(target);
    }
    ASSERT_EQ(fightDays.size(), 1u);
    EXPECT_EQ(GameDate, fightDays[0]) << "no day after the fight";
    EXPECT_LE(days, BaseDays) << "a fight on the last day leaves the flight its full length";
    EXPECT_EQ(PlayerShip[Ship::Location], target);
    EXPECT_NE(PlayerShip[Ship::InPlay], 0);
    EXPECT_EQ(GameEnded, 0);
    EXPECT_FALSE(Form4->Visible());
}

// The arrival selects the ship's system whether or not a travel screen draws it: the stories
// that wait there then run alike in a game and in a run without screens.
TEST(Arrival, SelectsTheShipsSystemWithoutScreensToo)
{
    PlayerShip[Ship::System] = 5;
    // Differs from the ship's system, so the check shows that the arrival moved the selection. The
    // selected location goes the other way and becomes the ship's place.
    SelectedSystem = 3;
    SelectedLocation = 1;
    RecordArrival();
    EXPECT_EQ(SelectedSystem, 5);
    EXPECT_EQ(PlayerShip[Ship::Location], 1);
}

} // namespace

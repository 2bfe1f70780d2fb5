#include "story/StoryFixture.h"

#include "combat/Screen_CreateCombatScreens.h"
#include "platform/Application.h"
#include "platform/ScreenSize.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_CreateShellScreens.h"
#include "shell/Screen_Startup.h"

#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/OccupiedPlanets.h"
#include "story/StoryLines.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_Travel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* SeenEverything =
    "You have already seen what there is to see on this planet. Explore a different planet or return at a later time.";

// Seeds the generator so that the next Random(n) falls below `below`, or at or above it.
void SeedFirstDraw(int32_t n, int32_t below, bool under)
{
    for (uint64_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if ((Random(n) < below) == under) {
            SeedRandom(seed);
            return;
        }
    }
}

// The story fixture with every screen: the news needs the travel screen. The story fixture made
// those that the daily rules show.
class WarStoryTest : public StoryTest {
protected:
    void SetUp() override
    {
        OverrideScreenSize(1024, 768);
        Application::Instance().SetDesktopSize(1024, 768);
        CreateShellScreens();
        CreateTravelScreens();
        CreateTradeScreens();
        CreateCombatScreens();
        StoryTest::SetUp();
    }
    void TearDown() override
    {
        StoryTest::TearDown();
        ClearScreenSizeOverride();
    }
};

class WarNewsTest : public WarStoryTest {
protected:
    void SetUp() override
    {
        WarStoryTest::SetUp();
        Player[PlayerF::WarNewsStage] = 0;
        Player[PlayerF::LastWarNewsDay] = 0;
        Player[PlayerF::Race] = Fac::Federation;
        Form2->Show();
    }
    void TearDown() override
    {
        Form2->Hide();
        WarStoryTest::TearDown();
    }
    // Runs the daily check from `from` to `to`; the day of the first news, 0 when none came.
    int32_t FirstNewsDay(int32_t from, int32_t to)
    {
        const size_t before = boxes.Count();
        for (GameDate = from; GameDate <= to; ++GameDate) {
            CheckWarNews();
            if (boxes.Count() > before) return GameDate;
        }
        return 0;
    }
};

TEST_F(WarNewsTest, TheFirstPieceComesAfterDayHundredAndByDayHundredFiftyOne)
{
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SeedRandom(seed);
        Player[PlayerF::WarNewsStage] = 0;
        Player[PlayerF::LastWarNewsDay] = 0;
        boxes.Clear();
        const int32_t day = FirstNewsDay(1, 400);
        EXPECT_GT(day, 100) << seed;
        EXPECT_LE(day, 151) << seed;
        EXPECT_EQ(Player[PlayerF::WarNewsStage], 1);
        EXPECT_EQ(Player[PlayerF::LastWarNewsDay], day);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].box, "FMessage8");
        EXPECT_EQ(boxes[0].topic, "Opinion and Analysis");
        EXPECT_EQ(boxes[0].text.rfind("[...] Our intelligence services", 0), 0u) << boxes[0].text;
    }
}

TEST_F(WarNewsTest, LaterPiecesWaitForTheirDaysAndTheTravelScreen)
{
    // Stage 5 before day 5000 is held back even when chance would bring the next piece.
    Player[PlayerF::WarNewsStage] = 5;
    GameDate = 4999;
    SeedFirstDraw(20'000, 10, true);
    CheckWarNews();
    EXPECT_EQ(boxes.Count(), 0u);
    GameDate = 5001;
    SeedFirstDraw(20'000, 10, true);
    CheckWarNews();
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(Player[PlayerF::WarNewsStage], 6);

    // A hundred days must pass between two pieces; after day 20000 the seventh comes anyway.
    EXPECT_EQ(FirstNewsDay(5002, 5101), 0);
    SeedFirstDraw(20'000, 10, false);
    EXPECT_EQ(FirstNewsDay(19990, 20001), 20001);

    // None comes while the travel screen is away.
    Form2->Hide();
    EXPECT_EQ(FirstNewsDay(26000, 26100), 0);
}

TEST_F(WarNewsTest, TheTenthPieceRepeatsTheFirstAndAlienCaptainsReadTheirSide)
{
    Player[PlayerF::Race] = Fac::Dedivez;
    ASSERT_EQ(FirstNewsDay(200, 200), 200);
    const std::string first = boxes[0].text;
    EXPECT_EQ(first.rfind("[...] The first assault", 0), 0u) << first;

    Player[PlayerF::WarNewsStage] = 9;
    ASSERT_EQ(FirstNewsDay(40001, 40001), 40001);
    EXPECT_EQ(boxes[1].text, first);
    EXPECT_EQ(Player[PlayerF::WarNewsStage], 10);
    EXPECT_EQ(FirstNewsDay(50000, 50200), 0) << "ten pieces at most";
}

class OccupiedPlanetTest : public WarStoryTest {
protected:
    int32_t s = 1, l = 3;
    void At(int32_t system, int32_t owner, int32_t race, int32_t faction)
    {
        s = system;
        PlayerShip[Ship::System] = s;
        PlayerShip[Ship::Location] = l;
        StarSystems[s][Sys::Owner] = owner;
        Locations[s][l][Loc::OccupationExplored] = 0;
        Player[PlayerF::Race] = race;
        Player[PlayerF::Faction] = faction;
    }
};

TEST_F(OccupiedPlanetTest, EachGroupPlaysItsEventOnlyWhereItBelongs)
{
    const std::vector<std::string> occupation = {"None Shall Pass", "Orbital Bombardment", "Restricted", "Alert",
                                                 "Announcement", "Terrorism", "Bombardment", "Tenuous Rule",
                                                 "The Prisoner", "Mother and Child", "Guard Duty",
                                                 "Prisoner Transport"};
    const std::vector<std::string> visitor = {"Dark Looks", "Denied", "Signs"};
    const struct {
        int32_t system, owner, race, faction;
        const std::vector<std::string>* titles;  // nullptr: no event
    } cases[] = {
        {3, Fac::Dedivez, Fac::Dedivez, Fac::Dedivez, &occupation},    // the occupier
        {27, Fac::Federation, Fac::Federation, Fac::Federation, &occupation},  // the human on a retaken world
        {3, Fac::Federation, Fac::Dedivez, 0, &visitor},
        {3, Fac::Federation, Fac::Dedivez, Fac::OwnFaction, &visitor},
        {25, Fac::Dedivez, Fac::Dedivez, Fac::Dedivez, nullptr},       // system 25 is in neither space
        {25, Fac::Federation, Fac::Federation, Fac::Federation, nullptr},
        {3, Fac::Federation, Fac::Federation, Fac::Federation, nullptr},
        {27, Fac::Dedivez, Fac::Dedivez, Fac::Dedivez, nullptr},
        {3, Fac::Federation, Fac::Dedivez, Fac::Dedivez, nullptr},
    };
    for (const auto& c : cases) {
        At(c.system, c.owner, c.race, c.faction);
        boxes.Clear();
        SeedRandom(7);
        const bool played = ExploreOccupiedPlanet();
        const std::string where = std::to_string(c.system) + " race " + std::to_string(c.race);
        EXPECT_EQ(played, c.titles != nullptr) << where;
        if (!c.titles) {
            EXPECT_EQ(boxes.Count(), 0u) << where;
            EXPECT_EQ(Locations[s][l][Loc::OccupationExplored], 0) << where;
            continue;
        }
        ASSERT_GE(boxes.Count(), 1u) << where;
        EXPECT_EQ(boxes[0].box, "Form38");
        EXPECT_NE(std::find(c.titles->begin(), c.titles->end(), boxes[0].topic), c.titles->end()) << boxes[0].topic;
        EXPECT_EQ(Locations[s][l][Loc::OccupationExplored], 1);

        boxes.Clear();
        EXPECT_TRUE(ExploreOccupiedPlanet()) << "a second visit: " << where;
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].text, SeenEverything);
    }
}

TEST_F(OccupiedPlanetTest, TheRulersOwnPlanetsShowTheirLoyaltyEveryTime)
{
    const struct {
        int32_t loyalty;
        const char* opening;
    } cases[] = {{30, "Your security staff"}, {31, "Your motorcade"}, {70, "Your motorcade"},
                 {71, "The people celebrate"}, {101, ""}};
    LocationTexts[1][l][Loc::TextName] = "Harbour";
    for (const auto& c : cases) {
        At(1, Fac::OwnFaction, Fac::Federation, Fac::OwnFaction);
        StarSystems[1][Sys::Loyalty] = c.loyalty;
        boxes.Clear();
        EXPECT_TRUE(ExploreOccupiedPlanet());
        EXPECT_TRUE(ExploreOccupiedPlanet()) << "the own empire's events repeat";
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(boxes[1].topic, "Harbour");
        EXPECT_EQ(boxes[1].text.rfind(c.opening, 0), 0u) << c.loyalty << ": " << boxes[1].text;
    }
}

TEST_F(OccupiedPlanetTest, AChoiceEventFollowsTheAnswer)
{
    for (int answer : {1, 2}) {
        At(3, Fac::Dedivez, Fac::Dedivez, Fac::Dedivez);
        // The ninth event, "The Prisoner": the first draw above 8, the second 9.
        for (uint64_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if (Random(12) + 1 > 8 && Random(12) + 1 == 9) {
                SeedRandom(seed);
                break;
            }
        }
        boxes.Clear();
        boxes.Answer("Form38", answer);
        ASSERT_TRUE(ExploreOccupiedPlanet());
        ASSERT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(boxes[0].topic, "The Prisoner");
        EXPECT_NE(boxes[1].text.find(answer == 1 ? "water bottle" : "guards drag"), std::string::npos)
            << boxes[1].text;
    }
}

class AlienStoryTest : public WarStoryTest {
protected:
    void SetUp() override
    {
        WarStoryTest::SetUp();
        AlienStoryLineAvailable = 1;
        Player[PlayerF::AlienStoryStage] = 0;
        Player[PlayerF::LastAlienStoryDay] = 0;
        Player[PlayerF::Race] = Fac::Federation;
        Player[PlayerF::Faction] = Fac::Federation;
        Player[PlayerF::Level] = 20;  // no promotion between the experience and the test's look at it
        Player[PlayerF::Rank] = 8;
        for (int32_t c = 1; c <= LastShipClass; ++c)
            if (GetShipClassValue(c, ShipAttr::SizeClass) == 4) PlayerShip[Ship::ShipClass] = c;
        for (int row = 1; row <= 14; ++row)
            for (int line = 1; line <= 10; ++line)
                AlienStoryTexts[row][line] = line <= 4 ? "R" + std::to_string(row) + "." + std::to_string(line) : "";
        PlayerShip[Ship::System] = 5;
        PlayerShip[Ship::Location] = 1;
        GameDate = 1000;
    }
    int32_t Stage() const { return Player[PlayerF::AlienStoryStage]; }
    // One call with the chance given or refused.
    void Advance(bool lucky)
    {
        SeedFirstDraw(1000, 10, lucky);
        AdvanceAlienStoryLine();
    }
    std::vector<std::string> Titles() { return TakeShown(); }
};

TEST_F(AlienStoryTest, TheLineIsWalkedThroughItsStagesWithItsRewards)
{
    Advance(false);
    EXPECT_EQ(Stage(), 0) << "the first signals come by chance";
    Advance(true);
    EXPECT_EQ(Stage(), 1);
    EXPECT_EQ(Titles(), std::vector<std::string>{"box: R1.1"});

    GameDate += 90;
    Advance(true);
    EXPECT_EQ(Stage(), 1) << "ninety days are not enough";
    GameDate += 1;
    Advance(true);
    EXPECT_EQ(Stage(), 2);
    EXPECT_EQ(Titles(), std::vector<std::string>{"R2.1"});

    Advance(true);
    EXPECT_EQ(Stage(), 2) << "the vessel waits near the wormholes of systems 20 and 21";
    PlayerShip[Ship::System] = 21;
    const int32_t credits = Player[PlayerF::Credits], experience = Player[PlayerF::ExperiencePoints];
    boxes.Answer("Form38", 1).Answer("Form38", 1).Answer("Form38", 1);
    Advance(true);
    EXPECT_EQ(Stage(), 4) << "the greeting answered and the envoy taken aboard";
    EXPECT_EQ(Player[PlayerF::Credits], credits + 50'000);
    EXPECT_GT(Player[PlayerF::ExperiencePoints], experience);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"R3.1", "box: ", "box: ", "R4.1", "R4.1", "R4.1"}));

    PlayerShip[Ship::System] = 1;
    PlayerShip[Ship::Location] = 2;
    Advance(false);
    EXPECT_EQ(Stage(), 6) << "the envoy arrives at Earth without a chance draw";
    EXPECT_EQ(Player[PlayerF::Credits], credits + 100'000);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"R7.1", "box: ", "box: "}));

    for (const auto& [stage, row] : {std::pair{7, "box: R8.1"}, std::pair{8, "box: R11.1"}, std::pair{9, "box: R12.1"}}) {
        GameDate += 91;
        Advance(true);
        EXPECT_EQ(Stage(), stage);
        EXPECT_EQ(Titles(), std::vector<std::string>{row});
    }
    GameDate += 1000;
    Advance(true);
    EXPECT_EQ(Stage(), 9) << "the line is over";
}

TEST_F(AlienStoryTest, ADeclinedOfferComesBackNearTheWormholes)
{
    Player[PlayerF::AlienStoryStage] = 2;
    Player[PlayerF::Race] = Fac::Dedivez;
    PlayerShip[Ship::System] = 20;
    PlayerShip[Ship::TargetingComputer] = TargetingComputers::SpySensors;
    const int32_t credits = Player[PlayerF::Credits];
    boxes.Answer("Form38", 1).Answer("Form38", 2);
    Advance(true);
    EXPECT_EQ(Stage(), 5);
    EXPECT_EQ(Player[PlayerF::Credits], credits + 300'000) << "spy sensors read more";
    const std::vector<ShownBox> shown = boxes.Boxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "R10.2");
    boxes.Clear();

    // The encounter repeats without rewards; this time both answers say yes.
    boxes.Answer("Form38", 1).Answer("Form38", 1).Answer("Form38", 1);
    Advance(true);
    EXPECT_EQ(Stage(), 4);
    EXPECT_EQ(Player[PlayerF::Credits], credits + 300'000);
    EXPECT_EQ(boxes.Boxes().back().text, "R14.2") << "the envoy's own version for a Dedivez captain";

    // The Dedivez captain meets the envoy at his own capital, and his story skips the embassy news.
    PlayerShip[Ship::System] = 30;
    PlayerShip[Ship::Location] = 2;
    Advance(false);
    EXPECT_EQ(Stage(), 6);
    GameDate += 91;
    Advance(true);
    EXPECT_EQ(Stage(), 8) << "the traders' news, then at once past the embassy";
}

TEST_F(AlienStoryTest, FurtherParagraphsOfARowArePagesBeforeItsChoice)
{
    AlienStoryTexts[1][6] = "R1.6";
    AlienStoryTexts[1][9] = "R1.9";
    AlienStoryTexts[1][10] = "   ";  // blank: no page
    AlienStoryTexts[4][5] = "R4.5";
    Advance(true);
    std::vector<std::string> texts;
    for (const ShownBox& shown : boxes.Boxes()) texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"R1.2", "R1.6", "R1.9"})) << "the news in three boxes, in order";
    boxes.Clear();

    Player[PlayerF::AlienStoryStage] = 2;
    PlayerShip[Ship::System] = 20;
    // The first page of the greeting only goes on; the choice is made on its last page.
    boxes.Answer("Form38", 1).Answer("Form38", 1).Answer("Form38", 2).Answer("Form38", 1);
    Advance(true);
    EXPECT_EQ(Stage(), 5) << "turned away on the greeting's last page";
    EXPECT_EQ(boxes.PendingAnswers(), 0u);
    std::vector<ShownBox> greeting;
    for (const ShownBox& shown : boxes.Boxes())
        if (shown.topic == "R4.1") greeting.push_back(shown);
    ASSERT_EQ(greeting.size(), 3u);
    EXPECT_EQ(greeting[0].text, "R4.2");
    EXPECT_EQ(greeting[0].options, std::vector<std::string>{"Continue"});
    EXPECT_EQ(greeting[1].text, "R4.5");
    EXPECT_EQ(greeting[1].options, (std::vector<std::string>{"R4.3", "R4.4"}));
    EXPECT_EQ(greeting[2].text, "R10.2");
}

TEST_F(AlienStoryTest, WithoutItsDataFileTheLineNeverStarts)
{
    const std::string installed = std::getenv("VIZIZIDE_DATA");
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "vizizide_no_alien_story";
    std::filesystem::create_directories(empty);
    setenv("VIZIZIDE_DATA", empty.c_str(), 1);
    ReadyGameRules();
    EXPECT_EQ(AlienStoryLineAvailable, 0);
    Advance(true);
    EXPECT_EQ(Stage(), 0);
    EXPECT_TRUE(Titles().empty());

    setenv("VIZIZIDE_DATA", installed.c_str(), 1);
    std::filesystem::remove(empty);
    ReadyGameRules();
    EXPECT_EQ(AlienStoryLineAvailable, 1);
}

} // namespace

namespace {

TEST_F(OccupiedPlanetTest, ThePlanetScreensExplorationPlaysTheEventBeforeThePlanetsOwnStory)
{
    At(3, Fac::Dedivez, Fac::Dedivez, Fac::Dedivez);
    SeedRandom(7);
    EXPECT_TRUE(ExplorePlanetStories(s, l));
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(Locations[s][l][Loc::OccupationExplored], 1);
    EXPECT_NE(boxes[0].topic, "N/A");
}

} // namespace

/*
 * Checks how a career becomes a score, a title and a place in the high score table. Six scoring
 * steps run in order, each building on the score handed to it: fortune, age, promotion, family,
 * own planet or empire, and the outcome of the war. Some tests chain the steps over whole careers,
 * others feed a single step a round 10,000 to isolate its percentage. The last two run
 * EvaluateRetirement from start to end and read the recorded boxes. The state sits in global
 * records, so loops whose cases would leave traces call SetUp again.
 */
#include "simulation/GalaxyFixture.h"

#include "crew/Retirement.h"
#include "crew/RetirementSteps.h"
#include "crew/Screen_HighScores.h"
#include "platform/Label.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "state/IntMath.h"
#include "state/records/HighScoreRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

constexpr int32_t DaysPerYear = 360;
// Class 1 costs 10,000: the fortune counts a third of it.
constexpr int32_t SmallShip = 1;
// 10,000 / 3 rounded down. It is part of every fortune below, so 1,000,000 credits make 1,003,333.
constexpr int32_t SmallShipThird = 3'333;

class Retirement : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    // Built from the script, so it has to stay declared after it: members are initialized in the
    // order of their declaration.
    BoxRecorder boxes{script};

    // Also called by tests inside their loops, to put a fresh galaxy and captain under the next
    // case.
    void SetUp() override
    {
        SetUpTestGalaxy(7);
        PlayerShip[Ship::ShipClass] = SmallShip;
        Player[PlayerF::Profession] = 2;  // starts at 21
        Player[PlayerF::Gender] = 1;
    }

    // A captain retiring at this age.
    static void RetireAtAge(int32_t age) { GameDate = (age - 21) * DaysPerYear; }

    // Feeds the score of one step into the next, starting from 0. Steps count from 1 while the
    // array counts from 0, hence the shift by one. The order matters, because a percentage applies
    // to what the earlier steps have left.
    static std::array<RetirementStep, RetirementStepCount> ScoreAllSteps()
    {
        std::array<RetirementStep, RetirementStepCount> steps;
        int32_t score = 0;
        for (int step = 1; step <= RetirementStepCount; ++step) {
            steps[size_t(step - 1)] = ScoreRetirementStep(step, score);
            score = steps[size_t(step - 1)].score;
        }
        return steps;
    }

    // Gives systems 1 to count to the faction and leaves the others as they are. A smaller count
    // after a larger one therefore takes nothing back.
    static void HoldSystems(int count, int32_t faction)
    {
        for (int s = 1; s <= count; ++s) {
            StarSystems[s][Sys::Exists] = 1;
            StarSystems[s][Sys::Owner] = faction;
        }
    }

    // Writes rows 1 to 5 in the order given, without sorting; the callers pass falling scores.
    // Faction, rank and ship class of the rows are not touched.
    static void FillTable(std::array<int32_t, 5> scores)
    {
        for (int row = 1; row <= 5; ++row) {
            HighScoreData[row][HighScore::Used] = 1;
            HighScoreData[row][HighScore::Score] = scores[size_t(row - 1)];
            HighScoreNames[row] = "Captain " + std::to_string(row);
        }
    }
};

// Whole careers, worked out by hand step by step (every percentage counts whole hundreds).
TEST_F(Retirement, CareersScoreStepByStepIntoTheirTitle)
{
    struct Career {
        const char* name;
        std::function<void()> live;
        std::array<int32_t, RetirementStepCount> scores;
        const char* title;
        int32_t position;
    };
    // The percentages are applied one after another and not summed. In the first career 100,333
    // holds 1,003 whole hundreds, so +50% adds 50,150 and gives 150,483; +59% of 1,504 hundreds
    // then adds 88,736 and gives 239,219.
    const Career careers[] = {
        {"a young Federation admiral, married with children, on the winning side",
         [] {
             RetireAtAge(29);
             Player[PlayerF::Credits] = 1'000'000;
             Player[PlayerF::Faction] = 1;
             Player[PlayerF::Rank] = 8;
             Player[PlayerF::Ribbons] = 11;
             Player[PlayerF::SilverMedal] = Player[PlayerF::GoldMedal] = Player[PlayerF::WarVictoryMedal] = 1;
             Player[PlayerF::MarriageSystem] = 3;
             Player[PlayerF::SpouseFaction] = 2;
             Player[PlayerF::Children] = 3;
             Player[PlayerF::HomePlanetGranted] = 1;
             // The own planet of faction 1 counts while its system, number 8, belongs to that
             // faction. Together with the grant above this brings the +12% of step 5.
             StarSystems[8][Sys::Owner] = 1;
             Player[PlayerF::WonWar] = 1;
         },
         // 1,003,333 / 10; +50 %; +59 % (25 + 11 + 5 + 8 + 10); +10 %; +12 %; +25 %
         {100'333, 150'483, 239'219, 263'139, 294'711, 368'386},
         "Lawyer", 6},
        {"an old independent bachelor",
         [] {
             RetireAtAge(105);
             Player[PlayerF::Credits] = 50'000;
             Player[PlayerF::Faction] = 0;
             Player[PlayerF::Rank] = 1;
         },
         // 53,333 / 10; -25 %; -25 % (rank 1, nothing else); -20 %; nothing; nothing
         {5'333, 4'008, 3'008, 2'408, 2'408, 2'408},
         "Beggar", 10},
        {"a married pirate empress who conquered the galaxy",
         [] {
             RetireAtAge(41);
             Player[PlayerF::Credits] = 20'000'000;
             Player[PlayerF::Faction] = 5;
             Player[PlayerF::Gender] = 2;
             Player[PlayerF::Rank] = 7;
             Player[PlayerF::Ribbons] = 3;
             Player[PlayerF::MarriageSystem] = 1;
             Player[PlayerF::SpouseFaction] = 1;
             Player[PlayerF::WonWar] = 1;
             // In step 5 the 3,356,630 grows by 12% to 3,759,422 and is then doubled to 7,518,844.
             // In step 6 the +25% comes first and gives 9,398,544, and the +200% applies to that
             // result: 93,985 hundreds add 18,797,000, which makes 28,195,544.
             HoldSystems(17, 5);
         },
         // 20,003,333 / 10; +35 %; +13 % (10 + 3); +10 %; +12 % and doubled; +25 % and +200 %
         {2'000'333, 2'700'438, 3'051'490, 3'356'630, 7'518'844, 28'195'544},
         "First Galactic Emperor", 1},
        {"a captain who retires with less than ten credits",
         [] {
             // The debt leaves a fortune of 9 once the third of the ship is added, and 9 / 10 is 0
             // in whole numbers. A score of 0 stays 0 whatever percentages follow, even with a
             // high rank and a won war.
             Player[PlayerF::Credits] = -SmallShipThird + 9;
             Player[PlayerF::Faction] = 3;
             Player[PlayerF::Rank] = 8;
             Player[PlayerF::WonWar] = 1;
         },
         {0, 0, 0, 0, 0, 0},
         "Beggar", 10},
    };
    for (const Career& career : careers) {
        // Starts from a fresh state, because a career sets just the fields it needs and would
        // otherwise keep medals, marriage or systems of the one before.
        SetUp();
        career.live();
        const auto steps = ScoreAllSteps();
        for (int step = 1; step <= RetirementStepCount; ++step)
            EXPECT_EQ(steps[size_t(step - 1)].score, career.scores[size_t(step - 1)]) << career.name << ", step " << step;
        const PostCareerTitle title = GetPostCareerTitle(steps.back().score);
        EXPECT_EQ(title.title, career.title) << career.name;
        EXPECT_EQ(title.position, career.position) << career.name;
    }
}

// The same admiral as in the first career, but without marriage, planet or won war. The score
// lines come in two forms: steps 1, 2 and 4 print the score they start from, while steps 3 and 6
// print the percentage and the result alone.
TEST_F(Retirement, EachStepExplainsItsScore)
{
    RetireAtAge(29);
    Player[PlayerF::Credits] = 1'000'000;
    Player[PlayerF::Faction] = 1;
    Player[PlayerF::Rank] = 8;
    Player[PlayerF::Ribbons] = 11;
    Player[PlayerF::SilverMedal] = Player[PlayerF::GoldMedal] = Player[PlayerF::WarVictoryMedal] = 1;
    const auto steps = ScoreAllSteps();

    EXPECT_EQ(steps[0].topic, "Retirement (1/6)");
    EXPECT_EQ(steps[0].heading, "Step 1: Fortune");
    EXPECT_EQ(steps[0].text, "At the time of your retirement you are left with a fortune of $1,003,333. This includes "
                             "your credits ($1,000,000) and your own ship ($3,333).");
    EXPECT_EQ(steps[0].scoreLine, " Score: $1,003,333 / 10 = 100,333");
    EXPECT_EQ(steps[1].text, "You retire at the age of 29. You still have the best years of your life to come.");
    EXPECT_EQ(steps[1].scoreLine, " Score: 100,333 + 50% = 150,483");
    EXPECT_EQ(steps[2].heading, "Step 3: Promotion");
    EXPECT_EQ(steps[2].text, "You reached the rank of Admiral and were awarded: 11 campaign ribbon(s), the Silver Star, "
                             "the Gold Star, the Medal of Honor.");
    EXPECT_EQ(steps[2].scoreLine, "Score + 59% = 239,219");
    // 239,219 holds 2,392 whole hundreds, so 20% takes away 47,840.
    EXPECT_EQ(steps[3].scoreLine, " Score: 239,219 - 20% = 191,379") << "a bachelor";
    EXPECT_EQ(steps[4].heading, "Step 5: Your own planet or empire");
    EXPECT_EQ(steps[5].topic, "Retirement (6/6)");
    EXPECT_EQ(steps[5].scoreLine, "Score + 0% = 191,379");
}

TEST_F(Retirement, AgeBandsSetTheSecondStep)
{
    // The cases sit on both sides of two limits: 30 still earns +50% and 31 drops to +35%, while
    // 79 still earns +10% and 80 nothing. At exactly 0% the line is written with a minus sign.
    const struct {
        int32_t age;
        int32_t score;  // from 10,000
        const char* line;
    } cases[] = {
        {30, 15'000, " Score: 10,000 + 50% = 15,000"}, {31, 13'500, " Score: 10,000 + 35% = 13,500"},
        {65, 12'000, " Score: 10,000 + 20% = 12,000"}, {79, 11'000, " Score: 10,000 + 10% = 11,000"},
        {80, 10'000, " Score: 10,000 - 0% = 10,000"},  {101, 7'500, " Score: 10,000 - 25% = 7,500"},
    };
    for (const auto& c : cases) {
        RetireAtAge(c.age);
        // Scores step 2 alone. From 10,000 one percent is worth 100 points, so the expected scores
        // can be read straight from the percentages.
        const RetirementStep step = ScoreRetirementStep(2, 10'000);
        EXPECT_EQ(step.score, c.score) << c.age;
        EXPECT_EQ(step.scoreLine, c.line) << c.age;
    }
}

TEST_F(Retirement, PromotionPointsAreClampedAndMedalsNamedByFaction)
{
    // Rank 1 counts -25, rank 6 nothing, rank 7 +10 and rank 8 +25. A ribbon adds 1, the silver
    // medal 5, the gold medal 8 and the war medal 10. Rank 7 with 2 ribbons and the war medal thus
    // gives 10 + 2 + 10 = 22. The fourth case would add up to 25 + 30 + 23 = 78 but stops at 65.
    const struct {
        int32_t faction, rank, ribbons, silver, gold, warMedal;
        int32_t percent;
        const char* line;
        const char* textEnd;
    } cases[] = {
        {2, 1, 0, 0, 0, 0, -25, "Score -25% = 7,500", ": 0 campaign ribbon(s)."},
        {2, 1, 0, 1, 0, 0, -20, "Score -20% = 8,000", ": 0 campaign ribbon(s), the Silver Eagle."},
        {3, 6, 0, 0, 0, 0, 0, "Score 0% = 10,000", ": 0 campaign ribbon(s)."},
        {3, 8, 30, 1, 1, 1, 65, "Score + 65% = 16,500", ", the Red Cross, the Gold Cross, the Heroic Cross."},
        {4, 7, 2, 0, 0, 1, 22, "Score + 22% = 12,200", ": 2 campaign ribbon(s), the title \"Samurai."},
        {0, 8, 4, 1, 0, 0, 34, "Score + 34% = 13,400", "You have acquired the reputation of Pirate Admiral."},
    };
    for (const auto& c : cases) {
        // Every field that differs between the cases is written again on each round, so no reset
        // is needed here.
        Player[PlayerF::Faction] = c.faction;
        Player[PlayerF::Rank] = c.rank;
        Player[PlayerF::Ribbons] = c.ribbons;
        Player[PlayerF::SilverMedal] = c.silver;
        Player[PlayerF::GoldMedal] = c.gold;
        Player[PlayerF::WarVictoryMedal] = c.warMedal;
        Player[PlayerF::Profession] = 4;  // a pirate: the reputation of an independent
        const RetirementStep step = ScoreRetirementStep(3, 10'000);
        EXPECT_EQ(step.score, 10'000 + c.percent * 100) << c.line;
        EXPECT_EQ(step.scoreLine, c.line);
        const std::string end = c.textEnd;
        // Has to stop the test when the text is shorter than the expected ending: the unsigned
        // subtraction below would wrap around and substr would throw.
        ASSERT_GE(step.text.size(), end.size());
        EXPECT_EQ(step.text.substr(step.text.size() - end.size()), end) << step.text;
    }
}

TEST_F(Retirement, FamilyStepByMarriageChildrenAndSpouse)
{
    // Marriage alone decides the score: +10% with or without children, -20% unmarried. The picture
    // depends on more. Race 4 has its own for the married cases, whatever the spouse's faction,
    // and children bring the baby picture for gender 1, while for gender 2 the spouse stays in
    // view.
    const struct {
        int32_t gender, married, spouse, children, race;
        const char* picture;
        const char* line;
        const char* textStart;
    } cases[] = {
        {2, 0, 0, 0, 1, "Fedgovg.jpg", " Score: 10,000 - 20% = 8,000", "You did not marry a governor"},
        {1, 0, 0, 0, 1, "FedGirlg.jpg", " Score: 10,000 - 20% = 8,000", "You did not marry and had no children."},
        {2, 4, 0, 0, 4, "Dedivez_pirategov.jpg", " Score: 10,000 + 10% = 11,000", "You married a powerful"},
        {2, 4, 3, 2, 1, "coalgov.jpg", " Score: 10,000 + 10% = 11,000", "You married a powerful"},
        {1, 4, 5, 0, 1, "SyndGirl.jpg", " Score: 10,000 + 10% = 11,000", "You have married a beautiful wife, but"},
        {1, 4, 5, 0, 4, "Dedivezgirl.jpg", " Score: 10,000 + 10% = 11,000", "You have married a beautiful wife, but"},
        {1, 4, 0, 1, 1, "Baby.jpg", " Score: 10,000 + 10% = 11,000",
         "You have married a beautiful wife and had one child with her."},
        {1, 4, 2, 4, 4, "Dedivez_Baby.jpg", " Score: 10,000 + 10% = 11,000",
         "You have married a beautiful wife and had 4 children with her."},
    };
    for (const auto& c : cases) {
        Player[PlayerF::Gender] = c.gender;
        Player[PlayerF::MarriageSystem] = c.married;
        Player[PlayerF::SpouseFaction] = c.spouse;
        Player[PlayerF::Children] = c.children;
        Player[PlayerF::Race] = c.race;
        const RetirementStep step = ScoreRetirementStep(4, 10'000);
        EXPECT_EQ(step.picture, c.picture);
        EXPECT_EQ(step.scoreLine, c.line) << c.picture;
        // Searching backwards from position 0 can match at the very start alone, so this is a test
        // for the beginning of the text.
        EXPECT_EQ(step.text.rfind(c.textStart, 0), 0u) << step.text;
    }
}

TEST_F(Retirement, OwnPlanetCountsOnlyWhilePromisedAndHeld)
{
    Locations[14][5][Loc::Picture] = 8;  // the Outer Rim's planet, "earth4"
    // For faction 2 the planet needs both the grant and system 14 in its own hands; if one is
    // missing, the score stays at 10,000 and the picture changes to the "rg" variant. An
    // independent gets nothing even with the grant set. Faction 5 needs no grant: 10,000 + 12% =
    // 11,200, doubled to 22,400.
    const struct {
        int32_t faction, granted, systemOwner;
        int32_t score;  // from 10,000
        const char* picture;
        const char* textStart;
    } cases[] = {
        {2, 1, 2, 11'200, "earth4r.jpg", "For your good services the government had granted you the ownership of"},
        {2, 1, 4, 10'000, "earth4rg.jpg", "Your government has promised you to grant you the planet"},
        {2, 0, 2, 10'000, "earth4rg.jpg", "You were not famous enough"},
        {0, 1, 0, 10'000, "CivilianLogo.jpg", "Being independent"},
        {5, 0, 5, 22'400, "PirateEmpireLogo.jpg", "You have founded your own pirate empire"},
    };
    for (const auto& c : cases) {
        Player[PlayerF::Faction] = c.faction;
        Player[PlayerF::HomePlanetGranted] = c.granted;
        StarSystems[14][Sys::Owner] = c.systemOwner;
        const RetirementStep step = ScoreRetirementStep(5, 10'000);
        EXPECT_EQ(step.score, c.score) << c.textStart;
        EXPECT_EQ(step.picture, c.picture) << c.textStart;
        EXPECT_EQ(step.text.rfind(c.textStart, 0), 0u) << step.text;
        // The line names the 12% but not the doubling, although its result includes both.
        if (c.faction == 5) {
            EXPECT_EQ(step.scoreLine, "Score + 12% = 22,400");
        }
    }
    // The loop ended with faction 5 owning the system, so the case with planet granted and held is
    // set up again. The text does not depend on the score, which is why 0 will do.
    Player[PlayerF::Faction] = 2;
    Player[PlayerF::HomePlanetGranted] = 1;
    StarSystems[14][Sys::Owner] = 2;
    const std::string text = ScoreRetirementStep(5, 0).text;
    EXPECT_NE(text.find("the planet " + LocationTexts[14][5][Loc::TextName] + " in the " +
                        SystemNames[14][Sys::TextName] + " system."),
              std::string::npos)
        << text;
}

TEST_F(Retirement, PercentagesCountWholeHundredsAndSaturate)
{
    // A number below 100 holds no whole hundred and gains nothing. 199 holds one, so 50% adds 50
    // and not 99. Negative values move away from zero.
    EXPECT_EQ(AddPercent(99, 65), 99);
    EXPECT_EQ(AddPercent(199, 50), 249);
    EXPECT_EQ(AddPercent(-1'000, 10), -1'100);
    // The 200% alone would be 4,000,000,000, more than an int32_t can hold, so the result stops at
    // the largest value instead of turning negative.
    EXPECT_EQ(AddPercent(2'000'000'000, 200), MaxInt32);
}

TEST_F(Retirement, TitleBandsLeaveNoGaps)
{
    // A lower position is a better title, and position 1 is missing here because it belongs to the
    // emperor. An upper limit still belongs to its band: 500,000 makes a Lawyer and one point more
    // a Professor.
    const struct {
        int32_t score;
        const char* title;
        int32_t position;
    } cases[] = {
        {-5'000'000, "Beggar", 10},     {0, "Beggar", 10},
        {12'000, "Beggar", 10},         {15'001, "Technician", 9},
        {35'500, "Technician", 9},      {36'000, "Shopkeeper", 8},
        {150'001, "Citizen", 7},        {500'000, "Lawyer", 6},
        {500'001, "Professor at Fleet Academy", 5}, {1'250'000, "Tycoon", 4},
        {2'000'000, "Governor", 3},     {2'000'001, "Senator", 2},
    };
    for (const auto& c : cases) {
        const PostCareerTitle title = GetPostCareerTitle(c.score);
        EXPECT_EQ(title.title, c.title) << c.score;
        EXPECT_EQ(title.position, c.position) << c.score;
    }
}

TEST_F(Retirement, OnlyTheConquerorOfTheGalaxyBecomesEmperor)
{
    // Three conditions have to meet: faction 5, a won war and at least 17 systems. The last three
    // cases each break one of them, the second by a single system.
    const struct {
        int32_t faction, wonWar, systems;
        bool emperor;
    } cases[] = {{5, 1, 17, true}, {5, 1, 16, false}, {5, 0, 34, false}, {1, 1, 34, false}};
    for (const auto& c : cases) {
        // Without the reset the 17 systems of the first case would still be held in the second,
        // which means to have 16.
        SetUp();
        Player[PlayerF::Faction] = c.faction;
        Player[PlayerF::WonWar] = c.wonWar;
        HoldSystems(c.systems, c.faction);
        EXPECT_EQ(GetPostCareerTitle(5'000'000).title == "First Galactic Emperor", c.emperor) << c.systems;
    }
}

TEST_F(Retirement, HighScoreTableKeepsItsOrderAndSize)
{
    PlayerName = "Newcomer";
    Player[PlayerF::Faction] = 3;
    Player[PlayerF::Rank] = 5;
    PlayerShip[Ship::Faction] = 3;
    // InsertHighscore returns the row it has filled, counted from 1, or 0 when the score does not
    // enter the table.
    EXPECT_EQ(InsertHighscore(0), 0) << "an empty row holds 0, which a score must beat";
    EXPECT_EQ(InsertHighscore(500), 1);
    EXPECT_EQ(HighScoreNames[1], "Newcomer");
    EXPECT_EQ(HighScoreData[1][HighScore::Used], 1);
    EXPECT_EQ(HighScoreData[1][HighScore::Faction], 3);
    EXPECT_EQ(HighScoreData[1][HighScore::Rank], 5);
    EXPECT_EQ(HighScoreData[1][HighScore::ShipClass], SmallShip);

    FillTable({9'000, 7'000, 5'000, 3'000, 1'000});
    // The new 5,000 stands below the old one in row 4, the 3,000 moves down to row 5 and the 1,000
    // is lost. Names have to move together with their scores, which the checks below follow.
    EXPECT_EQ(InsertHighscore(5'000), 4) << "a tie goes below";
    const std::array<int32_t, 5> shifted = {9'000, 7'000, 5'000, 5'000, 3'000};
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(HighScoreData[row][HighScore::Score], shifted[size_t(row - 1)]);
    EXPECT_EQ(HighScoreNames[3], "Captain 3");
    EXPECT_EQ(HighScoreNames[4], "Newcomer");
    EXPECT_EQ(HighScoreNames[5], "Captain 4") << "the old last row dropped out";
    EXPECT_EQ(HighScoreData[6][HighScore::Score], 0) << "nothing written past the table";

    // The last row now holds 3,000, and an equal score does not beat it.
    EXPECT_EQ(InsertHighscore(3'000), 0) << "not above the last row";
    EXPECT_EQ(HighScoreData[5][HighScore::Score], 3'000);
    EXPECT_EQ(HighScoreNames[5], "Captain 4");
}

TEST_F(Retirement, RetiringWalksThroughEveryScreenAndEntersTheTable)
{
    PlayerName = "Ada Kestrel";
    Player[PlayerF::Credits] = 3'000'000;
    FillTable({900'000, 100, 50, 20, 10});
    // The fortune of 3,003,333 gives 300,333 points. Then +50% makes 450,483, -25% for the low
    // rank 337,883 and -20% for the bachelor 270,323, which the last two steps leave alone. That
    // puts the captain between 900,000 and 100, in row 2.
    EvaluateRetirement();

    EXPECT_EQ(GameEnded, 1);
    // Six scoring steps come first, the promotion step on its own form, followed by the title and
    // the table.
    const std::vector<std::string> shown = {"FMessage8", "FMessage8", "FMessage9", "FMessage8",
                                            "FMessage8", "FMessage8", "FRetire2",  "Form23"};
    // Has to hold before the loop and the checks below index into the boxes.
    ASSERT_EQ(boxes.Count(), shown.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(boxes[i].box, shown[i]) << i;
    EXPECT_EQ(boxes[1].topic, "Retirement (2/6)");
    EXPECT_EQ(boxes[2].topic2, "Step 3: Promotion");
    EXPECT_EQ(boxes[6].topic2, "Lawyer");

    EXPECT_EQ(HighScoreNames[2], "Ada Kestrel");
    EXPECT_EQ(boxes[7].text, "1. Captain 1 900,000\n2. Ada Kestrel 270,323\n3. Captain 2 100\n4. Captain 3 50\n"
                             "5. Captain 4 20\n");
    // Yellow marks the row just entered; the others stay white.
    EXPECT_EQ(Form23->NameSlot[2]->FontColor(), Colors::Yellow);
    EXPECT_EQ(Form23->ScoreSlot[1]->FontColor(), Colors::White);
}

TEST_F(Retirement, AScoreTooLowLeavesTheTableAndItsColoursAlone)
{
    FillTable({9'000, 7'000, 5'000, 3'000, 1'000});
    // Stands for a mark left by an earlier retirement. With no new row this time, showing the
    // table has to paint it white again.
    Form23->NameSlot[5]->SetFontColor(Colors::Yellow);
    // 3,338 / 10 gives 333 points, and +50%, -25% and -20% turn them into 323, well below the
    // 1,000 of the last row.
    Player[PlayerF::Credits] = 5;
    EvaluateRetirement();
    EXPECT_EQ(boxes[6].topic2, "Beggar");
    EXPECT_EQ(HighScoreData[5][HighScore::Score], 1'000);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(Form23->NameSlot[size_t(row)]->FontColor(), Colors::White) << row;
}

} // namespace

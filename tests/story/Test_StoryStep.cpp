// The background story interpreter on small hand-written stories: answers, prices, conditions with
// their fallbacks, follow-up steps and the moments that poll the pending steps.
#include "story/StoryFixture.h"

#include "platform/Label.h"
#include "simulation/DayStep.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/StoryStepRecord.h"
#include "story/StoryLines.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "travel/TargetDescription.h"

#include <functional>

namespace {

using Titles = std::vector<std::string>;
using Pair = std::pair<int32_t, int32_t>;
constexpr Pair None{0, 0};

TEST_F(StoryTest, AnAnswerWithANextStepMovesThePendingPairs)
{
    struct Case {
        const char* what;
        std::string second;  // the second answer's label; the first is "Go"
        int answer;
        int32_t nextOfFirst;
        Titles options;
        Pair first;          // pending afterwards
        Pair secondPair;
    };
    const Case cases[] = {
        {"the first of two answers clears the second track", "Stay", 1, 2, {"Go", "Stay"}, {1, 2}, None},
        {"the second answer leaves the second track", "Stay", 2, 2, {"Go", "Stay"}, {1, 3}, {7, 7}},
        {"two equal labels make one button that follows both tracks", "Go", 1, 2, {"Go"}, {1, 2}, {1, 3}},
        {"an answer that leads nowhere changes nothing", "Stay", 1, 0, {"Go", "Stay"}, {1, 1}, {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        Step(1, 1, "Crossroads", StoryStep::TriggerArrive);
        Answers(1, 1, "Go", c.second);
        Next(1, 1, c.nextOfFirst, 3);
        Step(1, 2, "Left", 99);
        Step(1, 3, "Right", 99);
        SetPending(1, 1, 1);
        SetPending(2, 7, 7);
        if (c.options.size() == 2) boxes.Answer("Form38", c.answer);
        const int32_t day = GameDate;

        EXPECT_TRUE(RunStoryStep(1, 1));
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].options, c.options);
        EXPECT_EQ(Pending(1), c.first);
        EXPECT_EQ(Pending(2), c.secondPair);
        EXPECT_EQ(GameDate, day + 1) << "the day passes whatever was answered";
    }
}

TEST_F(StoryTest, ThePaidFirstAnswerShowsItsPriceAndNeedsTheCredits)
{
    struct Case {
        const char* what;
        int32_t price;  // field 22
        int32_t credits;
        const char* label;
        Titles boxesShown;
        int32_t creditsAfter;
        Pair pending;
    };
    const Case cases[] = {
        {"credits equal to the price are enough", 500, 500, "Pay ($ 500)", {"Toll", "box: Credits"}, 0, {1, 2}},
        {"too few credits void the answer", 500, 499, "Pay ($ 500)", {"Toll", "box: Not enough credits"}, 499, {1, 1}},
        {"a price of 0 or below costs 1 credit", -5, 10, "Pay ($ 1)", {"Toll", "box: Credits"}, 9, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        Step(1, 1, "Toll", StoryStep::TriggerArrive);
        Answers(1, 1, "Pay", "Refuse");
        Next(1, 1, 2, 3);
        Step(1, 2, "Paid", 99);
        Field(1, 1, StoryStep::Answer1Paid, 1);
        Field(1, 1, StoryStep::Answer1Cost, c.price);
        SetPending(1, 1, 1);
        Player[PlayerF::Credits] = c.credits;
        boxes.Answer("Form38", 1);

        EXPECT_TRUE(RunStoryStep(1, 1));
        EXPECT_EQ(Shown(), c.boxesShown);
        EXPECT_EQ(boxes[0].options, (Titles{c.label, "Refuse"}));
        EXPECT_EQ(Player[PlayerF::Credits], c.creditsAfter);
        EXPECT_EQ(Pending(1), c.pending);
    }
}

// A price on an answer that is not offered would turn "N/A" into a button.
TEST_F(StoryTest, APriceIsShownOnlyOnAnOfferedAnswer)
{
    Step(1, 1, "Notice", StoryStep::TriggerArrive);
    Answers(1, 1, "", "Read on");
    Next(1, 1, 0, 2);
    Field(1, 1, StoryStep::Answer1Paid, 1);
    Field(1, 1, StoryStep::Answer1Cost, 100);
    EXPECT_TRUE(RunStoryStep(1, 1));
    EXPECT_EQ(boxes[0].options, Titles{"Read on"});
}

// Without any offered answer the screen could never be left: "Continue" closes it, nothing applies.
TEST_F(StoryTest, AStepWithoutAnswersIsLeftWithContinueAndAppliesNothing)
{
    Step(1, 1, "Silence", StoryStep::TriggerArrive);
    Next(1, 1, 2, 2);
    SetPending(1, 1, 1);
    const int32_t day = GameDate;
    EXPECT_TRUE(RunStoryStep(1, 1));
    EXPECT_EQ(boxes[0].options, Titles{"Continue"});
    EXPECT_EQ(Pending(1), Pair(1, 1));
    EXPECT_EQ(GameDate, day + 1);
}

TEST_F(StoryTest, ADailyStepThatTheAnswerMakesPendingFollowsAtOnce)
{
    Step(1, 1, "Letter", StoryStep::TriggerArrive);
    Answers(1, 1, "Read it");
    Next(1, 1, 2);
    Step(1, 2, "Reply", StoryStep::TriggerDaily);
    Answers(1, 2, "Send it");
    Next(1, 2, 3);
    Step(1, 3, "Later", StoryStep::TriggerDaily);
    Field(1, 3, StoryStep::Condition, 6);  // waits for day 100
    Field(1, 3, StoryStep::ConditionAmount, 100);
    const int32_t day = GameDate;
    EXPECT_TRUE(RunStoryStep(1, 1));
    EXPECT_EQ(Shown(), (Titles{"Letter", "Reply"}));
    EXPECT_EQ(Pending(1), Pair(1, 3));
    EXPECT_EQ(GameDate, day + 2);
}

// A daily step whose chosen answer leads nowhere stays pending: it comes back the next day, not
// again inside the day it passed (which would never end for a player who cannot pay).
TEST_F(StoryTest, ADailyStepLeftWaitingComesBackTheNextDay)
{
    Step(1, 1, "Creditor", StoryStep::TriggerDaily);
    Answers(1, 1, "Pay", "Later");
    Next(1, 1, 2);
    Field(1, 1, StoryStep::Answer1Paid, 1);
    Field(1, 1, StoryStep::Answer1Cost, 1000);
    Player[PlayerF::Credits] = 0;
    SetPending(1, 1, 1);
    boxes.Answer("Form38", 1).Answer("Form38", 2);

    AdvanceDay();
    EXPECT_EQ(Shown(), (Titles{"Creditor", "box: Not enough credits"}));
    AdvanceDay();
    EXPECT_EQ(Shown(), (Titles{"Creditor", "box: Not enough credits", "Creditor"}));
    EXPECT_EQ(Pending(1), Pair(1, 1));
}

TEST_F(StoryTest, AFailedConditionRunsTheFallbackOrNothing)
{
    struct Case {
        const char* what;
        int32_t condition;
        int32_t parameter;
        bool fallback;
        bool ran;
        Titles shown;
    };
    const Case cases[] = {
        {"a met condition runs the step", 0, 0, true, true, {"Main"}},
        {"a failed condition runs the fallback", 16, 0, true, true, {"Fallback"}},
        {"a failed condition without fallback runs nothing", 16, 0, false, false, {}},
        {"a rank condition without a rank runs neither", 8, 0, true, false, {}},
        {"an unknown condition runs neither", 31, 0, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        Step(1, 1, "Main", StoryStep::TriggerDaily);
        Field(1, 1, StoryStep::Condition, c.condition);
        Field(1, 1, StoryStep::ConditionAmount, 1'000'000);  // credits the captain does not have
        Field(1, 1, StoryStep::ConditionParameter, c.parameter);
        Field(1, 1, StoryStep::FallbackOn, c.fallback ? 1 : 0);
        Field(1, 1, StoryStep::FallbackChapter, 2);
        Field(1, 1, StoryStep::FallbackStep, 5);
        Step(2, 5, "Fallback", 99);
        const int32_t day = GameDate;
        EXPECT_EQ(RunStoryStep(1, 1), c.ran);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(GameDate, day + (c.ran ? 1 : 0));
    }
}

// Story data that loops back on itself is cut off instead of running for ever.
TEST_F(StoryTest, ACycleOfFallbacksAndFollowUpsEnds)
{
    Step(1, 1, "A", StoryStep::TriggerDaily);
    FailsWithFallback(1, 1, 1, 2);
    Step(1, 2, "B", StoryStep::TriggerDaily);
    FailsWithFallback(1, 2, 1, 1);
    EXPECT_FALSE(RunStoryStep(1, 1));

    Step(1, 3, "C", StoryStep::TriggerDaily);
    Answers(1, 3, "On");
    Next(1, 3, 4);
    Step(1, 4, "D", StoryStep::TriggerDaily);
    Answers(1, 4, "Back");
    Next(1, 4, 3);
    EXPECT_TRUE(RunStoryStep(1, 3));
    EXPECT_EQ(Shown(), (Titles{"C", "D"}));
    EXPECT_EQ(Pending(1), Pair(1, 3));
}

TEST_F(StoryTest, NumbersOutsideTheStoryTablesRunNothing)
{
    for (const Pair& step : {Pair{0, 1}, Pair{1, 0}, Pair{ChapterSlots, 1}, Pair{1, ChapterStepSlots}, Pair{-1, 5}})
        EXPECT_FALSE(RunStoryStep(step.first, step.second)) << step.first << "," << step.second;
    // A next step out of range is pending but never runs.
    SetPending(1, 1, 99);
    EXPECT_FALSE(RunDailyStorySteps());
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(StoryTest, EachMomentRunsTheStepsOfItsTriggerAtItsPlace)
{
    struct Case {
        const char* what;
        int32_t trigger;
        std::function<bool()> moment;
        bool ran;
    };
    const Case cases[] = {
        {"explore", StoryStep::TriggerExplore, [] { return RunStoryStepsOnExplore(3, 2); }, true},
        {"explore elsewhere", StoryStep::TriggerExplore, [] { return RunStoryStepsOnExplore(3, 3); }, false},
        {"arrival", StoryStep::TriggerArrive, [] { return RunStoryStepsOnArrival(3, 2); }, true},
        {"arrival is not landing", StoryStep::TriggerActOn, [] { return RunStoryStepsOnArrival(3, 2); }, false},
        {"acting", StoryStep::TriggerActOn,
         [] { return RunPendingStoryStepsAt({StoryStep::TriggerActOn, StoryStep::TriggerArrive}, 3, 2); }, true},
        {"acting runs arrival steps when asked", StoryStep::TriggerArrive,
         [] { return RunPendingStoryStepsAt({StoryStep::TriggerActOn, StoryStep::TriggerArrive}, 3, 2); }, true},
        {"acting runs only the triggers asked for", StoryStep::TriggerActOn,
         [] { return RunPendingStoryStepsAt({StoryStep::TriggerArrive}, 3, 2); }, false},
        {"acting elsewhere", StoryStep::TriggerActOn,
         [] { return RunPendingStoryStepsAt({StoryStep::TriggerActOn}, 3, 3); }, false},
        {"back to space", StoryStep::TriggerBackToSpace, [] { return RunStoryStepsOnLeavingPlanet(3, 2); }, true},
        {"the day anywhere", StoryStep::TriggerDaily, [] { return RunDailyStorySteps(); }, true},
        {"the day is not arrival", StoryStep::TriggerArrive, [] { return RunDailyStorySteps(); }, false},
        {"a step that is never polled", 99, [] { return RunStoryStepsOnArrival(3, 2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        Step(1, 1, "Waiting", c.trigger);
        Field(1, 1, StoryStep::System, 3);
        Field(1, 1, StoryStep::Location, 2);
        Answers(1, 1, "Continue");
        SetPending(1, 0, 0);
        SetPending(2, 1, 1);  // every pair is polled, the second too
        EXPECT_EQ(c.moment(), c.ran);
        EXPECT_EQ(boxes.Count(), c.ran ? 1u : 0u);
    }
}

// The moment's callers go on by the last step's answer: a step held back by its condition after one
// that ran leaves them to do what they do when no step ran. So for the day, and for two steps that
// meet at one place on arrival or when the player acts there.
TEST_F(StoryTest, PendingStepsAnswerWithTheLastStepRun)
{
    struct Moment {
        const char* name;
        int32_t trigger;
        std::function<bool()> poll;
    };
    const Moment moments[] = {
        {"the day", StoryStep::TriggerDaily, [] { return RunDailyStorySteps(); }},
        {"the arrival", StoryStep::TriggerArrive, [] { return RunStoryStepsOnArrival(3, 2); }},
        {"acting on the place", StoryStep::TriggerActOn,
         [] { return RunPendingStoryStepsAt({StoryStep::TriggerActOn, StoryStep::TriggerArrive}, 3, 2); }},
    };
    for (const Moment& m : moments)
        for (const bool heldBackLast : {true, false}) {
            SCOPED_TRACE(std::string(m.name) + (heldBackLast ? ": the second is held back" : ": the first is held back"));
            boxes.Clear();
            for (const int32_t chapter : {1, 2}) {
                Step(chapter, 1, chapter == 1 ? "Runs" : "Held back", m.trigger);
                Field(chapter, 1, StoryStep::System, 3);
                Field(chapter, 1, StoryStep::Location, 2);
            }
            Answers(1, 1, "Continue");
            FailsWithFallback(2, 1, 0, 0);
            SetPending(1, heldBackLast ? 1 : 2, 1);
            SetPending(2, heldBackLast ? 2 : 1, 1);
            EXPECT_EQ(m.poll(), !heldBackLast);
            EXPECT_EQ(Shown(), (Titles{"Runs"}));
        }
}

// The information window, set to the story, follows each step: what came before and what is next.
TEST_F(StoryTest, TheInformationWindowShowsThePreviousAndTheNextStep)
{
    CreateTradeScreens();
    InfoWindowShowsStory = 1;
    BackgroundStoryTexts[0][0][StoryStep::StatusName] = "A Story";
    Step(1, 1, "Beginning", StoryStep::TriggerArrive);
    Answers(1, 1, "On");
    Next(1, 1, 2);
    BackgroundStoryTexts[1][1][StoryStep::TextSummary1] = "You went on.";
    Step(1, 2, "Middle", StoryStep::TriggerArrive);
    Answers(1, 2, "On");
    Next(1, 2, 3);
    Step(1, 3, "The End", 99);

    EXPECT_TRUE(RunStoryStep(1, 1));
    EXPECT_EQ(Form35->PlaceName->Caption(), "A Story");
    EXPECT_EQ(Form35->FactionLine->Caption(), "Previously: Beginning");
    EXPECT_EQ(Form35->ClassLine->Caption(), "Next: Middle");
    EXPECT_EQ(Form35->Description->Caption(), "You went on.");
    EXPECT_TRUE(RunStoryStep(1, 2));
    EXPECT_EQ(Form35->FactionLine->Caption(), "Previously: Middle");
    EXPECT_EQ(Form35->ClassLine->Caption(), "Next: The End");
    EXPECT_EQ(Form35->Description->Caption(), "-") << "an answer without a summary";
}

} // namespace

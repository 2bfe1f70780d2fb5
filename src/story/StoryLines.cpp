#include "story/StoryLines.h"

#include "shell/MessageBoxService.h"
#include "simulation/DayStep.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "story/OccupiedPlanets.h"
#include "story/PlanetStoryTiers.h"
#include "story/StoryConditions.h"
#include "story/StoryEffects.h"
#include "story/StoryStepPage.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using StepPair = std::pair<int32_t, int32_t>;  // chapter, step

constexpr int FirstAnswer = 1;
constexpr int SecondAnswer = 2;
// Fallbacks and follow-up steps call the interpreter again; story data with a cycle would never end.
constexpr size_t MaxStepsInChain = 32;

struct PendingFields {
    int chapter;
    int step;
};
constexpr PendingFields PendingPairs[] = {{PlayerF::PendingChapter1, PlayerF::PendingStep1},
                                          {PlayerF::PendingChapter2, PlayerF::PendingStep2},
                                          {PlayerF::PendingChapter3, PlayerF::PendingStep3},
                                          {PlayerF::PendingChapter4, PlayerF::PendingStep4}};
constexpr PendingFields FirstPending = PendingPairs[0];
constexpr PendingFields SecondPending = PendingPairs[1];

// The steps tried in the chain the outermost call began; empty while no step runs.
std::vector<StepPair> chain;

bool IsStep(int32_t chapter, int32_t step)
{
    return chapter >= 1 && chapter < ChapterSlots && step >= 1 && step < ChapterStepSlots;
}

bool Blank(const std::string& text)
{
    return text.empty() || text == " ";
}

StepPair Pending(PendingFields fields)
{
    return {Player[fields.chapter], Player[fields.step]};
}

void SetPending(PendingFields fields, int32_t chapter, int32_t step)
{
    Player[fields.chapter] = chapter;
    Player[fields.step] = step;
}

std::string TitleOf(int32_t chapter, int32_t step)
{
    return IsStep(chapter, step) ? BackgroundStoryTexts[chapter][step][StoryStep::TextTitle] : std::string();
}

// Answer `answer` continues the story: its next step becomes pending in the first pair, and the
// status row tells what happened and what comes next.
void Continue(int32_t chapter, int32_t step, int answer)
{
    const TDataRow& record = BackgroundStoryData[chapter][step];
    const TTableTextRow& texts = BackgroundStoryTexts[chapter][step];
    const bool first = answer == FirstAnswer;
    const int32_t nextChapter = record[first ? StoryStep::Answer1NextChapter : StoryStep::Answer2NextChapter];
    const int32_t nextStep = record[first ? StoryStep::Answer1NextStep : StoryStep::Answer2NextStep];
    SetPending(FirstPending, nextChapter, nextStep);
    TTableTextRow& status = BackgroundStoryTexts[0][0];
    status[StoryStep::StatusSummary] = texts[first ? StoryStep::TextSummary1 : StoryStep::TextSummary2].str();
    status[StoryStep::StatusPrevious] = texts[StoryStep::TextTitle].str();
    status[StoryStep::StatusNext] = TitleOf(nextChapter, nextStep);
}

// Charges a paid first answer; false when the player cannot pay, which makes the answer void.
bool PayForFirstAnswer(const TDataRow& record)
{
    const int32_t cost = StoryAnswerCost(record);
    if (cost == 0) return true;
    if (Player[PlayerF::Credits] < cost) {
        ShellScreens().ShowInformation("Not enough credits", "You do not have enough credits for this purchase.");
        return false;
    }
    ShellScreens().ShowInformation("Credits", FormatMoney(cost) + " credits is deducted from your balance.");
    Player[PlayerF::Credits] -= cost;
    TravelScreens().RefreshStatusBars();
    return true;
}

bool TriedInChain(StepPair pair)
{
    return std::find(chain.begin(), chain.end(), pair) != chain.end();
}

bool RunStepInChain(int32_t chapter, int32_t step)
{
    if (!IsStep(chapter, step) || TriedInChain({chapter, step}) || chain.size() >= MaxStepsInChain) return false;
    chain.push_back({chapter, step});
    const TDataRow& record = BackgroundStoryData[chapter][step];
    const TTableTextRow& texts = BackgroundStoryTexts[chapter][step];

    switch (EvaluateStoryCondition(record)) {
    case StoryConditionResult::Blocked: return false;
    case StoryConditionResult::Failed:
        if (record[StoryStep::FallbackOn] <= 0) return false;
        return RunStepInChain(record[StoryStep::FallbackChapter], record[StoryStep::FallbackStep]);
    case StoryConditionResult::Met: break;
    }
    if (GameEnded != 0) return false;

    const StoryScreenPage page = ComposeStoryPage(chapter, step);
    const int32_t answer = AskStoryPage(page);

    bool firstApplies = false;
    bool secondApplies = false;
    if (answer == FirstAnswer && PayForFirstAnswer(record) && record[StoryStep::Answer1NextStep] > 0) {
        firstApplies = true;
        Continue(chapter, step, FirstAnswer);
        // One button for two equal answers follows both tracks, the second in the second pair.
        const std::string& secondLabel = texts[StoryStep::TextAnswer2];
        secondApplies = secondLabel == texts[StoryStep::TextAnswer1] && !Blank(secondLabel);
        if (secondApplies)
            SetPending(SecondPending, record[StoryStep::Answer2NextChapter], record[StoryStep::Answer2NextStep]);
        else
            SetPending(SecondPending, 0, 0);
    } else if (answer == SecondAnswer && record[StoryStep::Answer2NextStep] > 0) {
        secondApplies = true;
        Continue(chapter, step, SecondAnswer);
    }

    ApplyStoryEffects(record, firstApplies, secondApplies,
                      {StorySource::BackgroundStory, PlayerShip[Ship::System], PlayerShip[Ship::Location],
                       texts[StoryStep::TextTitle], page.picture});
    // A daily step that the answer made pending follows at once; one already tried in this chain
    // (the same step again, after an answer that led nowhere) waits for the next day instead.
    const auto [nextChapter, nextStep] = Pending(FirstPending);
    if (IsStep(nextChapter, nextStep) &&
        BackgroundStoryData[nextChapter][nextStep][StoryStep::Trigger] == StoryStep::TriggerDaily)
        RunStepInChain(nextChapter, nextStep);
    AdvanceDay();
    return true;
}

// Runs the live pending steps whose trigger is one of `triggers` and, when `placed`, whose place
// is (system, location). The answer is the last run step's own (false when none ran): a later step
// whose condition held it back leaves its caller to go on as if nothing had run.
bool RunPendingSteps(std::initializer_list<int32_t> triggers, bool placed, int32_t system, int32_t location)
{
    bool ran = false;
    for (const PendingFields& fields : PendingPairs) {
        if (GameEnded != 0) break;
        // A step may move the pending pairs: each is read when its turn comes.
        const auto [chapter, step] = Pending(fields);
        if (!IsStep(chapter, step)) continue;
        const TDataRow& record = BackgroundStoryData[chapter][step];
        if (std::find(triggers.begin(), triggers.end(), record[StoryStep::Trigger]) == triggers.end()) continue;
        if (placed && (record[StoryStep::System] != system || record[StoryStep::Location] != location)) continue;
        ran = RunStoryStep(chapter, step);
    }
    return ran;
}

// The background story's pending steps at the place, or when none ran, the planet tiers' steps.
bool RunStepsOrTierSteps(std::initializer_list<int32_t> triggers, int32_t system, int32_t location)
{
    return RunPendingSteps(triggers, true, system, location) || PlayPendingTierSteps(triggers, system, location);
}

} // namespace

bool RunStoryStep(int32_t chapter, int32_t step)
{
    // The outermost call ends the chain, also when a modal loop inside it is left by an exception.
    struct ChainEnd {
        bool outermost = chain.empty();
        ~ChainEnd()
        {
            if (outermost) chain.clear();
        }
    } chainEnd;
    const bool ran = RunStepInChain(chapter, step);
    TradeScreens().ShowTargetDescription();
    return ran;
}

bool RunDailyStorySteps()
{
    // The days that story steps pass do not poll again: a step whose answer led nowhere would be
    // shown again inside its own day, and again, without end.
    if (!chain.empty()) return false;
    return RunPendingSteps({StoryStep::TriggerDaily}, false, 0, 0);
}

bool RunStoryStepsOnExplore(int32_t system, int32_t location)
{
    return RunPendingSteps({StoryStep::TriggerExplore}, true, system, location) ||
           PlayTierStepsOnExplore(system, location);
}

bool ExplorePlanetStories(int32_t system, int32_t location)
{
    return RunPendingSteps({StoryStep::TriggerExplore}, true, system, location) || ExploreOccupiedPlanet() ||
           PlayTierStepsOnExplore(system, location);
}

bool RunStoryStepsOnArrival(int32_t system, int32_t location, bool withBackgroundStory)
{
    const bool ran = withBackgroundStory && RunPendingSteps({StoryStep::TriggerArrive}, true, system, location);
    return ran || PlayPendingTierSteps({StoryStep::TriggerArrive}, system, location);
}

bool RunPendingStoryStepsAt(std::initializer_list<int32_t> triggers, int32_t system, int32_t location)
{
    return RunPendingSteps(triggers, true, system, location);
}

bool RunStoryStepsOnLeavingPlanet(int32_t system, int32_t location)
{
    return RunStepsOrTierSteps({StoryStep::TriggerBackToSpace}, system, location);
}

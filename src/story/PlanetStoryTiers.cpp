#include "story/PlanetStoryTiers.h"

#include "shell/MessageBoxService.h"
#include "simulation/DayStep.h"
#include "state/GameData_Character.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "story/StoryConditions.h"
#include "story/StoryEffects.h"
#include "story/StoryStepPage.h"
#include "travel/TravelScreenService.h"

#include <algorithm>

namespace {

constexpr int32_t FirstAnswer = 1;
constexpr int32_t SecondAnswer = 2;
constexpr int32_t TitleStep = 0;
constexpr int32_t FirstTier = 1;  // tier 0 is never played
// The cheapest conditions only: a cargo at least or below an amount, a hold filled up to an amount.
constexpr int32_t LastTierCondition = 3;
constexpr int32_t CargoAtLeast = 1;
constexpr int32_t CargoBelow = 2;
// The price of a paid answer by its scale 1..4, as shares of the captain's fortune.
constexpr int32_t FortunePercents[] = {50, 25, 10, 1};

bool IsPlace(int32_t system, int32_t location)
{
    return system >= 1 && system <= LastSystem && location >= 1 && location <= LastLocation;
}

bool IsTierStep(int32_t tier, int32_t step)
{
    return tier >= FirstTier && tier <= LastTier && step >= 1 && step <= LastTierStep;
}

bool ConditionMet(const TDataRow& record)
{
    const int32_t code = record[StoryStep::Condition];
    return code >= 0 && code <= LastTierCondition && EvaluateStoryCondition(record) == StoryConditionResult::Met;
}

// The step that plays for step r: r itself when its condition holds, else the "else" step right
// behind a failed "at least" step; 0 when none.
int32_t StepToPlay(const TDataRow (&tier)[TierStepSlots], int32_t step)
{
    if (ConditionMet(tier[step])) return step;
    const bool elseBehind = step < LastTierStep && tier[step + 1][StoryStep::Condition] == CargoBelow;
    return tier[step][StoryStep::Condition] == CargoAtLeast && elseBehind ? step + 1 : 0;
}

int32_t AnswerPrice(const TDataRow& record)
{
    if (record[StoryStep::Answer1Paid] != 1) return 0;
    const int32_t scale = record[StoryStep::Answer1CostScale];
    const int32_t price = scale >= 1 && scale <= 4
                              ? RoundUpToNiceAmount(Percent(GetPlayerFortune(), FortunePercents[scale - 1]))
                              : record[StoryStep::Answer1Cost];
    return std::max(price, 1);
}

StoryScreenPage TierPage(int32_t system, int32_t location, int32_t tier, int32_t step, int32_t price)
{
    const TTableTextRow& texts = CampaignTexts[system][location][tier][step];
    return {.title = CampaignTexts[system][location][tier][TitleStep][StoryStep::TierTitle],
            .picture = TierStepPicture(system, location, tier, step),
            .text = texts[StoryStep::TierText],
            .firstAnswer = PricedAnswer(OfferedAnswer(texts[StoryStep::TierAnswer1]), price),
            .secondAnswer = OfferedAnswer(texts[StoryStep::TierAnswer2])};
}

// Shows the step and records the answer with its effects. The effects are those of the answer
// recorded now: a step left without an answer (or one the captain could not pay) repeats none of
// an earlier visit's.
void PlayStep(int32_t system, int32_t location, int32_t tier, int32_t step)
{
    const TDataRow& record = CampaignData[system][location][tier][step];
    const int32_t price = AnswerPrice(record);
    const StoryScreenPage page = TierPage(system, location, tier, step, price);
    const int32_t answer = AskStoryPage(page);
    if (answer != FirstAnswer && answer != SecondAnswer) return;
    if (answer == FirstAnswer && price > 0) {
        if (Player[PlayerF::Credits] < price) {
            ShellScreens().ShowInformation("Not enough credits", "You do not have enough credits for this purchase.");
            return;
        }
        Player[PlayerF::Credits] -= price;
        TravelScreens().RefreshStatusBars();
    }
    TDataRow& state = LocationStoryState[system][location];
    state[LocStory::ChosenOption] = answer;
    state[LocStory::AppliedStep] = step;
    const int32_t next = record[answer == FirstAnswer ? StoryStep::Answer1NextStep : StoryStep::Answer2NextStep];
    if (next > 0) state[LocStory::NextStep] = next;
    ApplyStoryEffects(record, answer == FirstAnswer, answer == SecondAnswer,
                      {StorySource::PlanetTier, system, location, page.title, page.picture});
}

bool HasTrigger(const TDataRow& record, std::initializer_list<int32_t> triggers)
{
    return std::find(triggers.begin(), triggers.end(), record[StoryStep::Trigger]) != triggers.end();
}

bool NamesPlace(const TDataRow& record, int32_t system, int32_t location)
{
    return record[StoryStep::System] == system && record[StoryStep::Location] == location;
}

// Visits the steps of every tier of every location, system by system, location by location, tier
// by tier, until the game ends; `visit` (system, location, tier, step, the location's story state
// as it stands at that moment) answers whether the rest of that tier is passed over.
template <typename Visit> void VisitTierSteps(Visit visit)
{
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t l = 1; l <= LastLocation; ++l)
            for (int32_t tier = FirstTier; tier <= LastTier; ++tier)
                for (int32_t step = 1; step <= LastTierStep; ++step) {
                    if (GameEnded != 0) return;
                    if (visit(s, l, tier, step, LocationStoryState[s][l])) break;
                }
}

// Exploring's search: in every tier of every location, the first step that answers to `answers`
// and names (system, location) as an exploring step's place plays, and the search goes on with the
// next tier. A step that answers counts also when its condition holds it back. True when one
// answered.
bool ExploreTiers(int32_t system, int32_t location, bool (*answers)(const TDataRow& state, const TDataRow& record, int32_t step))
{
    bool answered = false;
    VisitTierSteps([&](int32_t s, int32_t l, int32_t tier, int32_t step, const TDataRow& state) {
        const TDataRow& record = CampaignData[s][l][tier][step];
        if (state[LocStory::Tier] != tier || !answers(state, record, step) ||
            record[StoryStep::Trigger] != StoryStep::TriggerExplore || !NamesPlace(record, system, location))
            return false;
        answered = true;
        RunPlanetStoryTier(s, l, tier, step);
        return true;
    });
    return answered;
}

} // namespace

std::string TierStepPicture(int32_t system, int32_t location, int32_t tier, int32_t step)
{
    const std::string& picture = CampaignTexts[system][location][tier][step][StoryStep::TierPicture];
    return picture.empty() ? GetHeroPortraitFile() : picture + ".jpg";
}

bool RunPlanetStoryTier(int32_t system, int32_t location, int32_t tier, int32_t step)
{
    if (!IsPlace(system, location) || !IsTierStep(tier, step) || GameEnded != 0) return false;
    const TDataRow(&steps)[TierStepSlots] = CampaignData[system][location][tier];
    const int32_t played = StepToPlay(steps, step);
    if (played == 0) return false;

    const TDataRow& state = LocationStoryState[system][location];
    int32_t pendingBefore = state[LocStory::NextStep];
    PlayStep(system, location, tier, played);
    // A daily step that the answer made pending follows at once. Only a step that changed: one that
    // stayed pending waits for its next moment, and a tier has no more steps than that to chain.
    for (int32_t chained = 0; chained < LastTierStep && GameEnded == 0; ++chained) {
        const int32_t next = state[LocStory::NextStep];
        if (next == pendingBefore || !IsTierStep(tier, next) ||
            steps[next][StoryStep::Trigger] != StoryStep::TriggerDaily)
            break;
        const int32_t nextPlayed = StepToPlay(steps, next);
        if (nextPlayed == 0) break;
        pendingBefore = next;
        PlayStep(system, location, tier, nextPlayed);
    }
    // The whole chain costs one day.
    if (GameEnded != 0) return true;
    AdvanceDay();
    DrawSystemView(1, PlayerShip[Ship::System]);
    return true;
}

bool PlayPendingTierSteps(std::initializer_list<int32_t> triggers, int32_t system, int32_t location)
{
    bool played = false;
    // The state is read anew at every step: one that ran may have made a later one pending.
    VisitTierSteps([&](int32_t s, int32_t l, int32_t tier, int32_t step, const TDataRow& state) {
        if (state[LocStory::Tier] != tier || state[LocStory::NextStep] != step) return false;
        const TDataRow& record = CampaignData[s][l][tier][step];
        if (HasTrigger(record, triggers) && NamesPlace(record, system, location) && RunPlanetStoryTier(s, l, tier, step))
            played = true;
        return false;
    });
    return played;
}

bool PlayTierStepsOnExplore(int32_t system, int32_t location)
{
    const auto pending = [](const TDataRow& state, const TDataRow&, int32_t step) {
        return state[LocStory::NextStep] == step;
    };
    // A side step: the one after the pending step, which leads back to it.
    const auto sideStep = [](const TDataRow& state, const TDataRow& record, int32_t step) {
        const int32_t next = state[LocStory::NextStep];
        return step == next + 1 && record[StoryStep::Answer1NextStep] == next;
    };
    return ExploreTiers(system, location, pending) || ExploreTiers(system, location, sideStep);
}

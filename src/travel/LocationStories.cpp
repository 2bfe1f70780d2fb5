#include "travel/LocationStories.h"

#include "story/StoryLines.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"

namespace {

constexpr int StepSystem = 2;
constexpr int StepLocation = 3;
constexpr int PendingPositions = 4;

bool TriggeredHere(int32_t chapter, int32_t step, std::initializer_list<int32_t> triggers)
{
    if (chapter <= 0 || step <= 0 || chapter >= ChapterSlots || step >= ChapterStepSlots) return false;
    const TDataRow& record = BackgroundStoryData[chapter][step];
    if (record[StepSystem] != SelectedSystem || record[StepLocation] != SelectedLocation) return false;
    for (int32_t trigger : triggers)
        if (record[StoryStep::Trigger] == trigger) return true;
    return false;
}

} // namespace

bool RunPendingStoryStepsHere(std::initializer_list<int32_t> triggers)
{
    bool ran = false;
    if (PlayerShip[Ship::InPlay] == 0) return ran;
    // Each position is read anew: a step that runs moves the story on.
    for (int position = 0; position < PendingPositions; ++position) {
        int32_t chapter = Player[PlayerF::PendingChapter1 + 2 * position];
        int32_t step = Player[PlayerF::PendingChapter1 + 2 * position + 1];
        if (TriggeredHere(chapter, step, triggers)) ran = RunStoryStep(chapter, step);
    }
    return ran;
}

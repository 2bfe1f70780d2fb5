/*
 * Splits the start of a game into two calls, so that an introduction can be shown between them;
 * the status returned by the first carries the story notice that the second displays.
 */
#include "simulation/NewGameOpening.h"

#include "shell/MessageBoxService.h"
#include "simulation/NewGameSetup.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "story/StoryLines.h"
#include "story/TutorialService.h"
#include "travel/TravelScreenService.h"

namespace {
constexpr int32_t FirstStoryChapter = 1;
constexpr int32_t FirstStoryStep = 1;
} // namespace

DataFileStatus SetUpNewGame()
{
    DataFileStatus setup = SetupOstrandCampaign();
    if (setup.Ok()) DrawSystemView(1, SelectedSystem);
    return setup;
}

void OpenNewGame(const DataFileStatus& setup, bool tutorial)
{
    if (!setup.notice.empty()) ShellScreens().ShowInformation("Story not available", setup.notice);
    if (tutorial && TutorialActive == 1) BeginTutorialStep4();
    // The set-up resets the story to 0 when its file cannot be read, so such a game skips this
    // block.
    if (Player[PlayerF::BackgroundStory] > 0) {
        Player[PlayerF::PendingChapter1] = FirstStoryChapter;
        Player[PlayerF::PendingStep1] = FirstStoryStep;
        RunStoryStep(FirstStoryChapter, FirstStoryStep);
    }
}

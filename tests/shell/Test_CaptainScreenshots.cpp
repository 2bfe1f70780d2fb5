/*
 * Saves pictures of the faction, name and story screens in a single pass. Forms and globals carry
 * over from one picture to the next, so the order of the steps matters.
 */
#include "shell/ShellTestSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Screenshot.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectRace.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_Startup.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "support/Screenshots.h"

#include <string>

// The screens of a new captain have one layout; the large desktop only scales them.
TEST_F(ShellTest, ScreenshotsOfTheNewCaptainScreens)
{
    StartUp();
    Player[PlayerF::Faction] = 1;
    PrepareFactionScreen();
    for (int32_t faction : {1, 4}) {
        ShowFactionInfo(faction);
        SaveScreenshot(*Form11, "captain_faction_" + std::to_string(faction));
    }
    // No event loop runs here, so the mouse handler is called by hand.
    Form11->Image4->OnMouseMove(*Form11->Image4, 0, 0);
    // This test does not switch these off again, so the name and story pictures come after them as
    // well.
    BlindMode = 1;
    TutorialActive = 1;
    ShowFactionInfo(3);
    Form11->Topic->SetEnabled(false);
    BeginTutorialStep1();
    SaveScreenshot(*Form11, "captain_faction_blind_tutorial");

    Player[PlayerF::Portrait] = 3;
    PrepareNameScreen();
    Form5->Interface9->OnMouseMove(*Form5->Interface9, 0, 0);
    SaveScreenshot(*Form5, "captain_name");
    BeginTutorialStep2();
    SaveScreenshot(*Form5, "captain_name_tutorial");

    FillStoryList();
    Form47->ListBox1->SetItemIndex(3);
    // Row and entry use the same index, so the selected line and the story described belong
    // together.
    Form47->ShowStoryInfo(StoryListEntries[3]);
    SaveScreenshot(*Form47, "captain_story");
}

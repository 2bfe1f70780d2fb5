#include "shell/ShellTestSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Screenshot.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectRace.h"
#include "shell/Screen_Startup.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "story/TutorialService.h"

#include <filesystem>
#include <string>

namespace {
void Save(Form& form, const std::string& name)
{
    form.Show();
    PicturePtr shot = CaptureForm(form);
    form.Hide();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(SaveBmp(*shot, std::filesystem::path(VIZIZIDE_TEST_OUTPUT_DIR) / (name + ".bmp")));
}
} // namespace

// The screens of a new captain have one layout; the large desktop only scales them.
TEST_F(ShellTest, ScreenshotsOfTheNewCaptainScreens)
{
    StartUp();
    Player[PlayerF::Faction] = 1;
    PrepareFactionScreen();
    for (int32_t faction : {1, 4}) {
        ShowFactionInfo(faction);
        Save(*Form11, "captain_faction_" + std::to_string(faction));
    }
    Form11->Image4->OnMouseMove(*Form11->Image4, 0, 0);
    BlindMode = 1;
    TutorialActive = 1;
    ShowFactionInfo(3);
    Form11->Topic->SetEnabled(false);
    BeginTutorialStep1();
    Save(*Form11, "captain_faction_blind_tutorial");

    Player[PlayerF::Portrait] = 3;
    PrepareNameScreen();
    Form5->Interface9->OnMouseMove(*Form5->Interface9, 0, 0);
    Save(*Form5, "captain_name");
    BeginTutorialStep2();
    Save(*Form5, "captain_name_tutorial");

    FillStoryList();
    Form47->ListBox1->SetItemIndex(3);
    Form47->ShowStoryInfo(StoryListEntries[3]);
    Save(*Form47, "captain_story");
}

#include "shell/ShellTestSupport.h"

#include "crew/Screen_HighScores.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ScreenSize.h"
#include "platform/Screenshot.h"
#include "shell/Screen_Credits.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_Startup.h"
#include "state/Variables.h"
#include "state/records/HighScoreRecord.h"
#include "support/Screenshots.h"

#include <string>

namespace {
// The start menu with its hint, then each screen it opens over it, and the whole desktop.
void ShootScreens(const std::string& layout)
{
    StartUp();
    Form1->Show();
    Form1->Interface6->OnMouseMove(*Form1->Interface6, 0, 0);  // one button lit
    SaveScreenshot(CaptureScreen(), "shell_desktop_" + layout);
    SaveScreenshot(CaptureForm(*Form1), "shell_start_menu_" + layout);

    SettingsHoverState = 2;
    VeteranMode = 1;
    RefreshGameSettingsScreen();
    Form29->Show();
    SaveScreenshot(CaptureForm(*Form29), "shell_settings_" + layout);
    Form29->Hide();

    Form24->Show();
    SaveScreenshot(CaptureForm(*Form24), "shell_credits_" + layout);
    Form24->Hide();

    HighScoreData[1][HighScore::Used] = 1;
    HighScoreData[1][HighScore::Score] = 2345678;
    HighScoreData[1][HighScore::Faction] = 1;
    HighScoreData[1][HighScore::Rank] = 6;
    HighScoreData[1][HighScore::ShipClass] = 7;
    HighScoreNames[1] = "Ada Kestrel";
    RefreshHighscores();
    Form23->Show();
    SaveScreenshot(CaptureForm(*Form23), "shell_highscores_" + layout);
    Form23->Hide();
}
} // namespace

TEST_F(ShellTest, ScreenshotsOfTheNormalLayout)
{
    ShootScreens("normal");
    EXPECT_EQ(LargeLayout, 0);
}

TEST_F(ShellTest, ScreenshotsOfTheLargeLayout)
{
    OverrideScreenSize(1600, 1000);
    ShootScreens("large");
    EXPECT_EQ(LargeLayout, 1);
}

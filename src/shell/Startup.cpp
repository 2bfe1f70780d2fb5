/*
 * Takes the program from the check of its data folder to its exit code. ProgramMain opens the
 * display, connects the events, creates the screens and hands control to the application's loop.
 * RunProgram puts the modal start menu between StartUp, which loads the settings, and ShutDown,
 * which writes them. StartUp uses the screens' global pointers, so CreateScreens must have run
 * before it. A ProgramQuit out of the menu counts as a normal end, while a standard exception that
 * reaches ProgramMain is reported and gives exit code 1.
 */
#include "shell/Startup.h"

#include "audio/Sound.h"
#include "crew/Screen_HighScores.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/OpenAddress.h"
#include "platform/Panel.h"
#include "platform/ScreenSize.h"
#include "platform/SdlEventSource.h"
#include "platform/Timer.h"
#include "shell/DataFolderCheck.h"
#include "shell/LeaveQuestion.h"
#include "shell/MessageBoxScreens.h"
#include "shell/MessageBoxes.h"
#include "shell/ScreenLayout.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_Cheats.h"
#include "shell/Screen_Credits.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Select_Name.h"
#include "shell/Select_Profession.h"
#include "shell/Select_Race.h"
#include "state/DataFiles.h"
#include "state/GeneralData.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "travel/Screen_Travel.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {
constexpr int LargeLayoutMinWidth = 1401;
constexpr int LargeLayoutMinHeight = 881;
constexpr int32_t FirstYear = 2495;
// The start menu's hint shows while the start counter is at most this.
constexpr int32_t LastStartWithHint = 3;
constexpr Point HintPlace{8, 295};

void Report(const std::string& text)
{
    std::fprintf(stderr, "Vizizide 5: %s\n", text.c_str());
}

// One line for all of them, however many: a folder without its sounds is common while building.
std::string MissingSoundsLine(const std::vector<std::string>& missing)
{
    // Five missing files read as "a, b, c and 2 more"; three or fewer are all named.
    constexpr size_t NamesShown = 3;
    std::string names;
    for (size_t i = 0; i < missing.size() && i < NamesShown; ++i) names += (i ? ", " : "") + missing[i];
    if (missing.size() > NamesShown) names += " and " + std::to_string(missing.size() - NamesShown) + " more";
    return std::to_string(missing.size()) + " music and sound files are missing from " + ProgramFolder().string() +
           "; the game plays without them (" + names + ")";
}

// Told once: on the terminal, and in a box unless the program is quitting, which must not wait
// for the player; a quit request while the box waits ends the wait.
void TellSettingsNotSaved(const std::string& error)
{
    // Printed before the test for quitting, so the failure is told on the terminal even when no
    // box may open.
    Report("the settings could not be written: " + error);
    if (Application::Instance().Quitting()) return;
    try {
        ShowInformation("Settings not saved", "The settings and high scores could not be written: " + error);
    } catch (const ProgramQuit&) {
    }
}
} // namespace

uint8_t ChooseLargeLayout(int screenWidth, int screenHeight)
{
    // Both sides must reach their minimum: 1401 x 880 still gets the normal layout.
    return screenWidth >= LargeLayoutMinWidth && screenHeight >= LargeLayoutMinHeight ? 1 : 0;
}

int32_t ScaleForLargeLayout(int32_t value)
{
    // Depends on LargeLayout, which StartUp sets, so earlier calls do not yet know the screen's
    // size. In the large layout 101 becomes 151.
    return LargeLayout == 1 ? Percent(value, LargeLayoutPercent) : value;
}

void CreateScreens()
{
    // The background window is the first one created, so its pointer tells whether the work has
    // been done.
    if (Fbackground) return;
    Application& app = Application::Instance();
    Fbackground = app.CreateForm<TFbackground>();
    app.SetMainForm(Fbackground);
    Form1 = app.CreateForm<TForm1>();
    CreateMessageBoxes();
    InstallLeaveQuestion();
    Form23 = app.CreateForm<TForm23>();
    Form24 = app.CreateForm<TForm24>();
    Form29 = app.CreateForm<TForm29>();
    Form11 = app.CreateForm<TForm11>();
    Form5 = app.CreateForm<TForm5>();
    Form10 = app.CreateForm<TForm10>();
    Form17 = app.CreateForm<TForm17>();
    Form47 = app.CreateForm<TForm47>();
    Form30 = app.CreateForm<TForm30>();
    Form2 = app.CreateForm<TForm2>();
    Form2_Big = app.CreateForm<TForm2_Big>();
    InstallTravelScreenHooks();
}

void StartUp()
{
    Randomize();
    SetWarningBeep(false);
    OstrandCampaign = 1;
    RandomSkillsMode = 1;
    WebsiteUrl = "";  // the game has no website yet; the credits logo stays inert
    BaseYear = FirstYear;
    AlienStoryLineAvailable = 1;

    ScreenSize screen = GetScreenSize();
    // Chosen before the pictures are loaded, because the large travel background is read only when
    // this is 1.
    LargeLayout = ChooseLargeLayout(screen.width, screen.height);
    Application::Instance().SetDesktopSize(screen.width, screen.height);
    Fbackground->SetClientSize(screen.width, screen.height);

    // A missing picture shows as a placeholder and says so once.
    Form1->Interface1->SetPicture("Start_Interface1_Exp.jpg");
    Form1->Interface2->SetPicture("Start_Interface2_Exp.jpg");
    Form1->Interface3->SetPicture("Start_Interface3_Exp.jpg");
    Form2->LoadBackground();
    if (LargeLayout == 1) Form2_Big->LoadBackground();

    BackgroundStoriesAvailable = 1;
    // A failed load is only reported, and start-up goes on.
    if (DataFileStatus alien = LoadAlienStoryTexts(); !alien.Ok()) Report(alien.error);
    if (std::vector<std::string> missing = MissingSoundFiles(); !missing.empty()) Report(MissingSoundsLine(missing));
    Form2->SwitchStoryButton->SetVisible(BackgroundStoriesAvailable == 1);
    Form2_Big->SwitchStoryButton->SetVisible(BackgroundStoriesAvailable == 1);

    LoadGeneralData();
    // Counted after the load, which would otherwise overwrite the new value. The sum saturates,
    // since a counter that wrapped round would bring the hint back.
    StartCounter = SatAdd(StartCounter, 1);
    // This and UiScalePercent are set after the load, so they hold whatever the settings
    // contained.
    ChangeResolution = 0;
    Fbackground->Timer1->SetEnabled(true);
    UiScalePercent = 100;

    Form1->TutorialMessage_Panel->SetVisible(StartCounter <= LastStartWithHint);
    Form1->TutorialMessage_Panel->SetLeft(HintPlace.x);
    Form1->TutorialMessage_Panel->SetTop(HintPlace.y);
    Form1->Label3b->SetCaption("Highscores");
}

void ShutDown()
{
    // A failed write does not stop the shutdown: TellSettingsNotSaved catches a quit request from
    // its own box, so the timer is still stopped and the window closed.
    if (std::string error = SaveGeneralData(); !error.empty()) TellSettingsNotSaved(error);
    Fbackground->Timer1->SetEnabled(false);
    Fbackground->Close();
}

void RunProgram()
{
    StartUp();
    try {
        // Blocks until the start menu closes, so ShutDown runs after the whole game.
        Form1->ShowModal();
    } catch (const ProgramQuit&) {
        // Asked to quit from some screen: it and every screen under it have gone; a game in
        // progress is left unsaved, the settings are written as at every exit.
    }
    ShutDown();
}

int ProgramMain()
{
    // Tested before a font or window is needed, so the problem can be reported on the terminal
    // alone.
    if (std::string problem = DataFolderProblem(); !problem.empty()) {
        Report(problem);
        return 1;
    }
    try {
        RequireUiFont();
        auto display = Display::Open("Vizizide 5");
        // Declared after the display it refers to, and therefore destroyed before it.
        SdlEventSource events(*display);
        Application& app = Application::Instance();
        app.SetEventSource(&events);
        CreateScreens();
        app.Run();
        // The application was given the address of a local object, so it is taken back before that
        // object goes.
        app.SetEventSource(nullptr);
        return 0;
    } catch (const std::exception& e) {
        Report(e.what());
        return 1;
    }
}

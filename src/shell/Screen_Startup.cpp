#include "shell/Screen_Startup.h"

#include "audio/Halvo_Sound.h"
#include "audio/SoundPlayer.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "crew/Screen_CreateCrewScreens.h"
#include "files/Folders.h"
#include "files/ReplacementNames.h"
#include "files/UserFolder.h"
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/NewMemory.h"
#include "platform/OpenAddress.h"
#include "platform/Panel.h"
#include "platform/ScreenSize.h"
#include "platform/SdlEventSource.h"
#include "platform/Timer.h"
#include "platform/WaveOut.h"
#include "shell/Screen_CreateShellScreens.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/DataFolderCheck.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Layout.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_StartMenu.h"
#include "ships/Screen_CreateShipsScreens.h"
#include "state/DataFiles.h"
#include "state/GeneralData.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "story/Screen_CreateStoryScreens.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_Travel.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {
constexpr int LargeLayoutMinWidth = 1401;
constexpr int LargeLayoutMinHeight = 881;
// The desktop each layout's screens are laid out on, so that a window that holds it shows them 1:1
// and a larger one fills itself with them: the normal one holds its largest screens (the travel
// screen, the fleet battle) and its widest screen with the tutorial's panel beside it (the missions);
// the large one is the least screen that gets that layout.
constexpr ScreenSize NormalLayoutDesktop{1080, 640};
constexpr ScreenSize LargeLayoutDesktop{LargeLayoutMinWidth - 1, LargeLayoutMinHeight - 1};
constexpr int32_t FirstYear = 2495;
constexpr int32_t LastStartWithHint = 3;
constexpr Point HintPlace{8, 295};
constexpr const char* KeptSkyFileName = "sky-pixels";
constexpr const char* KeptPicturesFileName = "first-frame-pictures";

void Report(const std::string& text)
{
    std::fprintf(stderr, "Vizizide 5: %s\n", text.c_str());
}

// One line for all of them, however many: a folder without its sounds is common while building.
std::string MissingSoundsLine(const std::vector<std::string>& missing)
{
    constexpr size_t NamesShown = 3;
    std::string names;
    for (size_t i = 0; i < missing.size() && i < NamesShown; ++i) names += (i ? ", " : "") + missing[i];
    if (missing.size() > NamesShown) names += " and " + std::to_string(missing.size() - NamesShown) + " more";
    return std::to_string(missing.size()) + " music and sound files are missing from " + ProgramFolder().string() +
           "; the game plays without them (" + names + ")";
}

// Told once: on the terminal, and in a box unless the program is quitting or ending after a fault,
// which must not wait for the player; a quit request while the box waits ends the wait.
void TellSettingsNotSaved(const std::string& error, bool inBox)
{
    Report("the settings could not be written: " + error);
    if (!inBox || Application::Instance().Quitting()) return;
    try {
        ShellScreens().ShowInformation("Settings not saved",
                                       "The settings and high scores could not be written: " + error);
    } catch (const ProgramQuit&) {
    }
}
// Saves and kept files that a crash or a kill cut off leave their hidden temporaries, which would
// fill the disk run after run; without a documents or a cache folder there is none to clean there.
void RemoveLeftoversOfCutOffWrites()
{
    try {
        RemoveLeftoverReplacements(UserFolder());
    } catch (const NoDocumentsFolder&) {
    }
    if (const std::filesystem::path cache = CacheFolder(); !cache.empty()) RemoveLeftoverReplacements(cache);
}
} // namespace

uint8_t ChooseLargeLayout(int screenWidth, int screenHeight)
{
    return screenWidth >= LargeLayoutMinWidth && screenHeight >= LargeLayoutMinHeight ? 1 : 0;
}

int32_t ScaleForLargeLayout(int32_t value)
{
    return LargeLayout == 1 ? Percent(value, LargeLayoutPercent) : value;
}

void CreateScreens()
{
    UseGlassTooltips();
    CreateShellScreens();
    CreateMessageBoxes();
    CreateCrewScreens();
    CreateTravelScreens();
    CreateTradeScreens();
    CreateCombatScreens();
    CreateShipsScreens();
    CreateStoryScreens();
}

void ReadyGameRules()
{
    OstrandCampaign = 1;
    RandomSkillsMode = 1;
    BaseYear = FirstYear;
    BackgroundStoriesAvailable = 1;
    // Without its texts the alien story line would show pages that cannot be answered.
    const DataFileStatus alien = LoadAlienStoryTexts();
    AlienStoryLineAvailable = alien.Ok() ? 1 : 0;
    if (!alien.Ok()) Report(alien.error);
}

void StartUp()
{
    Randomize();
    SetWarningBeep(false);
    ReadyGameRules();
    WebsiteUrl = "";  // the game has no website yet: a yes to the credits logo's question opens nothing

    ScreenSize screen = GetScreenSize();
    LargeLayout = ChooseLargeLayout(screen.width, screen.height);
    const ScreenSize desktop = LargeLayout == 1 ? LargeLayoutDesktop : NormalLayoutDesktop;
    Application::Instance().SetDesktopSize(desktop.width, desktop.height);

    // A missing picture shows as a placeholder and says so once.
    Form1->Interface1->SetPicture("Start_Interface1_Exp.jpg");
    Form1->Interface2->SetPicture("Start_Interface2_Exp.jpg");
    Form1->Interface3->SetPicture("Start_Interface3_Exp.jpg");
    Form2->LoadBackground();
    if (LargeLayout == 1) Form2_Big->LoadBackground();

    if (std::vector<std::string> missing = MissingSoundFiles(); !missing.empty()) Report(MissingSoundsLine(missing));
    Form2->SwitchStoryButton->SetVisible(BackgroundStoriesAvailable == 1);
    Form2_Big->SwitchStoryButton->SetVisible(BackgroundStoriesAvailable == 1);

    RemoveLeftoversOfCutOffWrites();
    LoadGeneralData();
    StartCounter = SatAdd(StartCounter, 1);
    ChangeResolution = 0;
    Fbackground->Timer1->SetEnabled(true);
    UiScalePercent = 100;

    Form1->TutorialMessage_Panel->SetVisible(StartCounter <= LastStartWithHint);
    Form1->TutorialMessage_Panel->SetLeft(HintPlace.x);
    Form1->TutorialMessage_Panel->SetTop(HintPlace.y);
    Form1->Label3b->SetCaption("Highscores");
}

namespace {
// What every way out of the program does once the settings were read: writes them with the high
// scores, and lets go of the sound while the window's clock is still there. Music still playing
// would otherwise be torn down with the program's statics, after the audio device and while its
// thread still mixes.
void WriteSettingsAndStopSound(bool afterFault)
{
    if (std::string error = SaveGeneralData(); !error.empty()) TellSettingsNotSaved(error, !afterFault);
    Fbackground->Timer1->SetEnabled(false);
    FreeAllMusicSlots();
    CloseAudioDevice();
}
} // namespace

void ShutDown()
{
    WriteSettingsAndStopSound(false);
    Fbackground->Close();
}

void RunProgram()
{
    StartUp();
    try {
        Form1->ShowModal();
    } catch (const ProgramQuit&) {
        // Asked to quit from some screen: it and every screen under it have gone; a game in
        // progress is left unsaved, the settings are written as at every exit.
    } catch (...) {
        // A fault ends the program as a quit does, the fault told by ProgramMain.
        WriteSettingsAndStopSound(true);
        throw;
    }
    ShutDown();
}

std::unique_ptr<Display> OpenGameWindow()
{
    auto display = Display::Open("Vizizide 5");
    if (const std::filesystem::path cache = CacheFolder(); !cache.empty()) {
        display->KeepSkyBetweenRuns(cache / KeptSkyFileName);
        KeepFirstFramePicturesBetweenRuns(cache / KeptPicturesFileName);
    }
    return display;
}

int ProgramMain()
{
    TakeNewMemoryInHugePages();
    if (std::string problem = DataFolderProblem(); !problem.empty()) {
        Report(problem);
        return 1;
    }
    try {
        RequireUiFont();
        auto display = OpenGameWindow();
        SdlEventSource events(*display);
        Application& app = Application::Instance();
        app.SetEventSource(&events);
        CreateScreens();
        app.Run();
        return 0;
    } catch (const std::exception& e) {
        Report(e.what());
        return 1;
    } catch (...) {
        Report("stopped by an unknown fault");
        return 1;
    }
}

#include "shell/Screen_StartMenu.h"

#include "audio/SoundService.h"
#include "crew/Screen_HighScores.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/SavedGameDialogs.h"
#include "shell/Screen_GameIntroduction.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_Credits.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectProfession.h"
#include "shell/Screen_SelectRace.h"
#include "simulation/NewGameOpening.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <array>

int32_t StartMenuHoverState = 0;
TForm1* Form1 = nullptr;

namespace {
constexpr int MenuWidth = 375;
constexpr int MenuHeight = 521;

constexpr int ButtonLeft = 51;
constexpr int ButtonWidth = 264;
constexpr int ExitLeft = 64;
constexpr int ExitWidth = 251;
constexpr int ButtonHeight = 47;

constexpr int Interface3BlinkLitMs = 500;
constexpr int Interface3BlinkDarkMinMs = 1500;
constexpr int Interface3BlinkDarkRangeMs = 2500;
constexpr int TutorialHintBand = 29;  // under the tutorial hint's title
// The same blinks at every start, as any other seed would do.
constexpr uint64_t BlinkSeed = 3;

struct MenuButton {
    const char* picture;
    const char* label;
    const char* caption;
    int left;
    int top;
    int width;
    void (TForm1::*click)(Control&);
    const char* normal;
    const char* highlighted;
};

// Item n of the menu is row n - 1; its hover number is n.
const std::array<MenuButton, 7> MenuButtons{{
    {"Interface5", "Label4", "Start tutorial", ButtonLeft, 105, ButtonWidth, &TForm1::Interface5Click,
     "StartScreen_05.jpg", "StartScreen_05_Highlighted.jpg"},
    {"Interface6", "Label1", "Start a new game", ButtonLeft, 154, ButtonWidth, &TForm1::Interface6Click,
     "StartScreen_06.jpg", "StartScreen_06_Highlighted.jpg"},
    {"Interface7", "Label2", "Load a game", ButtonLeft, 202, ButtonWidth, &TForm1::Interface7Click,
     "StartScreen_07.jpg", "StartScreen_07_Highlighted.jpg"},
    {"Interface9", "Label3b", "", ButtonLeft, 252, ButtonWidth, &TForm1::Interface9Click,
     "StartScreen_09.jpg", "StartScreen_09_Highlighted.jpg"},
    {"Interface10", "Label5", "Game settings", ButtonLeft, 299, ButtonWidth, &TForm1::Interface10Click,
     "StartScreen_10.jpg", "StartScreen_10_Highlighted.jpg"},
    {"Interface11", "Label6", "Credits", ButtonLeft, 347, ButtonWidth, &TForm1::Interface11Click,
     "StartScreen_11.jpg", "StartScreen_11_Highlighted.jpg"},
    {"Interface13", "Label7", "Exit", ExitLeft, 394, ExitWidth, &TForm1::SpeedButton5Click,
     "StartScreen_13.jpg", "StartScreen_13_Highlighted.jpg"},
}};

// Made once: a blink names its picture without making its name again.
const std::string Interface3Dark = "StartScreen_03.jpg";
const std::string Interface3Lit = "StartScreen_03_Highlighted.jpg";
const std::string Interface12Dark = "StartScreen_12.jpg";
const std::string Interface12Lit = "StartScreen_12_Highlighted.jpg";

// A background story opens with its first chapter's first step.
// The portrait the name screen shows first: the Dedivez have their own set.
constexpr int32_t FirstDedivezPortrait = 0;
constexpr int32_t FirstHumanPortrait = 3;

// The game is played inside this call; it returns when the travel screen has closed.
void PlayGame(TForm2& travel)
{
    // The day that a new game or a load passes can already end it (the war's end retires the captain).
    if (GameEnded != 0) return;
    travel.Hide();
    travel.ShowModal();
}
} // namespace

TForm1::TForm1()
    : Form("Form1", MenuWidth, MenuHeight), tutorialHintRegistration_([this] { TutorialMessage_Panel->Hide(); }),
      blinkRandom_(BlinkSeed)
{
    SetCaption("Vizizide 5");
    UseGlassGround(*this);

    // The header reaches down to the first button, so that no black strip shows above it.
    Interface1 = AddImage("Interface1", {0, 0, MenuWidth, MenuButtons[0].top}, "", ScreenLook::UnnamedPlaceholder);
    AddDecoration(Interface1);
    Interface2 = AddImage("Interface2", {0, 67, ButtonLeft, 327}, "", ScreenLook::UnnamedPlaceholder);
    AddDecoration(Interface2);
    Interface3 = AddImage("Interface3", {315, 67, 57, 156}, "", ScreenLook::UnnamedPlaceholder);
    AddDecoration(Interface3);
    AddDecoration(AddImage("Interface4", {315, 223, 60, 171}, "StartScreen_04.jpg", ScreenLook::UnnamedPlaceholder));
    AddDecoration(AddImage("Interface8", {ExitLeft + ExitWidth, 394, MenuWidth - ExitLeft - ExitWidth, 127},
                           "StartScreen_08.jpg", ScreenLook::UnnamedPlaceholder));
    Interface12 = AddImage("Interface12", {0, 394, ExitLeft, 126}, Interface12Dark, ScreenLook::UnnamedPlaceholder);
    AddDecoration(Interface12);
    AddDecoration(AddImage("Interface14", {ExitLeft, 394 + ButtonHeight, ExitWidth, MenuHeight - 394 - ButtonHeight},
                           "StartScreen_14.jpg", ScreenLook::UnnamedPlaceholder));

    Image* buttons[MenuButtons.size()];
    for (size_t i = 0; i < MenuButtons.size(); ++i) buttons[i] = AddMenuButton(int(i) + 1);
    Interface5 = buttons[0];
    Interface6 = buttons[1];
    Interface7 = buttons[2];
    Interface9 = buttons[3];
    Interface10 = buttons[4];
    Interface11 = buttons[5];
    Interface13 = buttons[6];
    Label3b = static_cast<Label*>(FindControl("Label3b"));

    AddTutorialHint();

    Timer1 = AddTimer("Timer1", 1000, true);
    Timer1->OnTimer = [this](Timer& t) { Timer1Timer(t); };
    Timer2 = AddTimer("Timer2", 600, true);
    Timer2->OnTimer = [this](Timer& t) { Timer2Timer(t); };

    OnActivate = [this] { FormActivate(); };
}

Image* TForm1::AddMenuButton(int item)
{
    const MenuButton& b = MenuButtons[size_t(item - 1)];
    return AddPictureButton(*this, hover_, item,
                            {b.picture, b.label, {b.left, b.top, b.width, ButtonHeight}, b.caption,
                             HoverPictures::Pair(b.normal, b.highlighted)},
                            [this, click = b.click](Control& sender) { (this->*click)(sender); })
        .picture;
}

void TForm1::AddDecoration(Control* control)
{
    hover_.BindReset(*control);
}

void TForm1::AddTutorialHint()
{
    using namespace ScreenLook;
    TutorialMessage_Panel = AddPanel("TutorialMessage_Panel", {8, 295, 232, 208}, PanelColor);
    UseGlassPanel(*TutorialMessage_Panel, TutorialAccent, TutorialHintBand);
    TutorialMessage_Panel->Hide();
    Control* panel = TutorialMessage_Panel;
    AddDecoration(AddImage("Image1", {0, 0, 232, 208}, "", "", "", panel));
    AddScreenText(*this, "Label9", {10, 8, 212, 20}, "Tutorial", HeadingPoints, FontBold, TitleColor,
                  TextAlign::Left, panel);
    AddScreenText(*this, "Label10", {10, 30, 212, 92},
                  "Welcome to Vizizide 5. This game is easy to learn. Still – to help you with your first "
                  "steps – this game offers an optional interactive tutorial. It will take about 10 minutes.",
                  TextPoints, FontNormal, TextColor, TextAlign::Left, panel);
    AddScreenText(*this, "Label11", {10, 124, 212, 16}, "How to start the tutorial:", TextPoints, FontBold,
                  TextColor, TextAlign::Left, panel);
    AddScreenText(*this, "Label12", {10, 140, 212, 30},
                  "Use your mouse to click on the \"Start tutorial\" button at the top.", TextPoints, FontNormal,
                  TextColor, TextAlign::Left, panel);
    SpeedButton6 = Add<Button>("SpeedButton6", {41, 176, 150, 24}, panel);
    SpeedButton6->SetCaption("Close this message");
    SpeedButton6->OnClick = [this](Control& c) { SpeedButton6Click(c); };
    UseGlassKey(*SpeedButton6);
    AddEscapeControl(*SpeedButton6);
}

void TForm1::ResetStartMenuHighlight()
{
    hover_.Reset();
}

void TForm1::FormActivate()
{
    ResetStartMenuHighlight();
    Timer1->SetEnabled(true);
    if (interface3Unshown_) Interface3->SetPicture(Interface3->Tag == 1 ? Interface3Lit : Interface3Dark);
    interface3Unshown_ = false;
}

// The lights change only while the menu is in front: under the game's screens a blink would look
// up a picture nobody sees. The first light's timer stops until the menu is in front again; the
// second one keeps its rhythm, drawing its dark phases from a generator of its own, so that the
// game's draws never depend on how long the menu blinked.
bool TForm1::InFront() const
{
    return Application::Instance().ActiveForm() == this;
}

void TForm1::Interface5Click(Control&)
{
    PlayButtonSound();
    RunNewGame(true);
}

void TForm1::Interface6Click(Control&)
{
    PlayButtonSound();
    RunNewGame(false);
}

void TForm1::RunNewGame(bool tutorial)
{
    ResetStartMenuHighlight();
    ClearGameState();
    HideTravelPanels();
    if (tutorial) {
        StartTutorial();
        BeginTutorialStep1();
    }

    Player[PlayerF::Faction] = Fac::Federation;
    PrepareFactionScreen();
    ShowFactionInfo(Fac::Federation);
    FactionScreenCloseAllowed = 0;
    Form11->ShowModal();
    const bool dedivez = Player[PlayerF::Faction] == Fac::Dedivez;

    Player[PlayerF::Portrait] = dedivez ? FirstDedivezPortrait : FirstHumanPortrait;
    PrepareNameScreen();
    Form5->ShowModal();

    Player[PlayerF::Profession] = Profession::First;
    PrepareProfessionScreen();
    ShowProfessionInfo();
    Form10->Logo[1]->SetPicture(dedivez ? "DedivezTraderLogoON.jpg" : "TraderLogoON.jpg");
    ProfessionScreenCloseAllowed = 0;
    Form10->ShowModal();

    FillStoryList();
    Form47->ShowModal();

    TForm2& travel = TravelScreenInUse();
    travel.Show();
    if (const DataFileStatus setup = SetUpNewGame(); setup.Ok()) {
        ShowGameIntroduction(tutorial ? "Early beginnings..." : "Early beginnings");
        OpenNewGame(setup, tutorial);
        PlayGame(travel);
    } else {
        travel.Hide();
        ShellScreens().ShowInformation("Error", setup.error);
    }
    // A tutorial ends with its game, so that the next game starts without its panels and locks.
    if (TutorialActive == 1) EndTutorial();
}

void TForm1::Interface7Click(Control&)
{
    PlayButtonSound();
    ClearGameState();
    HideTravelPanels();
    if (!LoadGame() || PlayerShip[Ship::InPlay] <= 0) {
        Show();
        return;
    }
    EnterLoadedGame();
    PlayGame(TravelScreenInUse());
}

void TForm1::Interface9Click(Control&)
{
    PlayButtonSound();
    MarkHighscoreRow(0);
    RefreshHighscores();
    Form23->ShowModal();
}

void TForm1::Interface10Click(Control&)
{
    PlayButtonSound();
    RefreshGameSettingsScreen();
    Form29->ShowModal();
}

void TForm1::Interface11Click(Control&)
{
    PlayButtonSound();
    Form24->ShowModal();
}

void TForm1::SpeedButton5Click(Control&)
{
    PlayButtonSound();
    Close();
}

void TForm1::SpeedButton6Click(Control&)
{
    PlayButtonSound();
    TutorialMessage_Panel->Hide();
}

void TForm1::Timer1Timer(Timer& timer)
{
    if (!InFront()) {
        timer.SetEnabled(false);
        return;
    }
    bool light = Interface12->Tag == 0;
    Interface12->SetPicture(light ? Interface12Lit : Interface12Dark);
    Interface12->Tag = light ? 1 : 0;
}

void TForm1::Timer2Timer(Timer& timer)
{
    timer.SetEnabled(false);
    bool light = Interface3->Tag == 0;
    timer.SetInterval(light ? Interface3BlinkLitMs
                            : Interface3BlinkDarkMinMs + blinkRandom_.Next(Interface3BlinkDarkRangeMs));
    interface3Unshown_ = !InFront();
    if (!interface3Unshown_) Interface3->SetPicture(light ? Interface3Lit : Interface3Dark);
    Interface3->Tag = light ? 1 : 0;
    timer.SetEnabled(true);
}

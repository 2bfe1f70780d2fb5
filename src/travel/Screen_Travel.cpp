/*
 * Builds the travel window for either layout and handles its close question, its blinking tutorial
 * markers and the opening of a news item. Both layouts run the same constructor on a different
 * table of values, and the large one then drops a few mouse handlers. The controls are created in
 * a fixed order, because later steps look up or restack earlier ones. A news item goes from the
 * global news list, with a topic chosen by its type, into the news box, which is brought up only
 * while the travel screen is visible.
 */
#include "travel/Screen_Travel.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_Layout.h"
#include "shell/Screen_Cheats.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "simulation/WorldMessages.h"
#include "state/Variables.h"
#include "state/records/NewsRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_TravelScreenCalls.h"
#include "travel/TravelScreenService.h"

#include <string>

TForm2* Form2 = nullptr;
TForm2_Big* Form2_Big = nullptr;

namespace {

// The normal layout; the large one scales it, but for the few controls it places itself.
constexpr int ScreenWidth = 920;
constexpr int ScreenHeight = 580;
constexpr Rect HotCornerBounds{0, 0, 17, 16};
constexpr Rect StoryButtonBounds{800, 12, 104, 30};
constexpr Rect OptionsPanelBounds{263, 174, 220, 260};
constexpr Rect DescriptionPanelBounds{650, 60, 250, 300};
// Tall enough for the longest explanation of the trade lesson, and clear of the icons below.
constexpr Rect TutorialPanelBounds{16, 224, 260, 310};
constexpr Point TutorialMinimizedAt{16, 474};
constexpr Rect ClickMarkerSize{0, 0, 36, 36};
constexpr int MarkerBlinkMs = 1000;
constexpr const char* BackgroundStem = "TravelScreen_Interface1";
constexpr const char* BackgroundEnding = "_Exp.jpg";

// The form keeps a reference to its description, not a copy, so the description must outlive the
// form, as these constants do. The 5 is the number of lines in the ship's log.
constexpr TravelScreenLayout NormalTravelLayout{{.formName = "Form2"}, 5};

// The hidden corner keeps its size, and the options panel sits where the options icon puts it.
constexpr ControlPlace LargeTravelPlaces[] = {
    {"Image6", HotCornerBounds},
    {"OptionsPanel", {435, 300, 330, 390}},
};
constexpr PictureRename LargeTravelRenames[] = {{"_topwire.jpg", "_topwireBG.jpg"}};
// The 7 log lines fill NewsLabel up to its last slot, so a larger number here needs a larger
// TravelLogLinesMost too.
constexpr TravelScreenLayout LargeTravelLayout{{.formName = "Form2_Big",
                                                .scalePercent = LargeLayoutPercent,
                                                .picturePrefix = "BG_",
                                                .pictureSuffix = "Big",
                                                .places = LargeTravelPlaces,
                                                .renames = LargeTravelRenames},
                                               7};

// Single types are settled by the switch before the ranges are tried, so a type named there keeps
// its topic even if its number falls inside a range. A type that matches nothing gives an empty
// topic.
std::string NewsTopic(int32_t type)
{
    switch (type) {
    case NewsType::Need:
    case NewsType::Surplus:
    case NewsType::PiratesAttack:
    case NewsType::Patrols:
    case NewsType::ContrabandPeak:
    case NewsType::Plunder: return "Trade news!";
    case NewsType::CrimeNetwork: return "Rumors!";
    case NewsType::Durerizis: return "Durerizi News!";
    default: break;
    }
    // Both ranges include their ends and rest on the numeric order of the NewsType constants: a
    // new type numbered between two ends becomes war news unless the switch names it.
    if ((type >= NewsType::WarDeclared && type <= NewsType::AttackRepelled) ||
        (type >= NewsType::PirateSuppression && type <= NewsType::DefectionToCrimeBoss))
        return "War news!";
    if (type >= NewsType::Bankruptcy && type <= NewsType::EmperorOverthrown) return "News!";
    return "";
}

} // namespace

// The normal window is built by the same protected constructor that TForm2_Big calls with its own
// description.
TForm2::TForm2() : TForm2(NormalTravelLayout) {}

// Either layout going takes the calls with it: the two are created and let go of together.
TForm2::~TForm2() { InstallTravelView(nullptr); }

TForm2::TForm2(const TravelScreenLayout& travelLayout) : Form(travelLayout.screen.formName), layout_(travelLayout)
{
    const ScreenLayout& layout = travelLayout.screen;
    SetClientSize(layout.Scale(ScreenWidth), layout.Scale(ScreenHeight));
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);

    // Place is given the control's name so that a layout can put its own entry, such as
    // OptionsPanel in LargeTravelPlaces, in place of the scaled normal bounds.
    Interface1 = AddImage("Interface1", layout.Place("Interface1", {0, 0, ScreenWidth, ScreenHeight}));
    Interface1->SetStretch(true);
    Interface1->SetShowsSky(true);

    Image6 = AddImage("Image6", layout.Place("Image6", HotCornerBounds));
    Image6->OnDblClick = [this](Control& c) { Image6DblClick(c); };

    SwitchStoryButton = AddImage("SwitchStoryButton", layout.Place("SwitchStoryButton", StoryButtonBounds),
                                 layout.Prefixed("TravelScr_Storybutton.jpg"), "Story");
    SwitchStoryButton->Hide();

    OptionsPanel = AddPanel("OptionsPanel", layout.Place("OptionsPanel", OptionsPanelBounds), ScreenLook::PanelColor);
    OptionsPanel->Hide();
    AddOptionsPanel();
    TargetDescriptionPanel = AddPanel("TargetDescriptionPanel",
                                      layout.Place("TargetDescriptionPanel", DescriptionPanelBounds), Colors::Black);
    TargetDescriptionPanel->Hide();

    AddSystemView();
    // Follows the pointers that AddSystemView has just set, and sends the cursors and then
    // Interface1 to the back, so the background ends up lowest.
    AddTravelClicks();
    AddCaptainStatus();
    AddOptionButtons();
    AddShipsLog();
    // Finds the story button and the status pictures by name and copies their bounds, so it must
    // run after SwitchStoryButton and AddCaptainStatus have created them.
    AddBlindLabels();
    BindShipsLogAndBlindLabel();
    AddTravelIcons();

    Tutorial.Build(*this, layout.Place("TutorialMessage_Panel", TutorialPanelBounds),
                   layout.Scale(TutorialMinimizedAt), {}, {"SpeedButton4", "SpeedButton5", "SpeedButton12"});
    const auto addMarker = [&](const char* name) {
        Image* marker = AddImage(name, layout.Place(name, ClickMarkerSize), layout.Prefixed("TutorialArrow.jpg"), "Click");
        marker->Hide();
        return marker;
    };
    TutorialClick_Panel = addMarker("TutorialClick_Panel");
    TutorialClick_Panel2 = addMarker("TutorialClick_Panel2");
    TutorialTimer1 = AddTimer("TutorialTimer1", MarkerBlinkMs, false);
    TutorialTimer1->OnTimer = [this](Timer& t) { TutorialTimer1Timer(t); };
    TutorialTimer2 = AddTimer("TutorialTimer2", MarkerBlinkMs, false);
    TutorialTimer2->OnTimer = [this](Timer& t) { TutorialTimer2Timer(t); };

    OnCloseQuery = [this] { return FormCloseQuery(); };
    OnClose = [this] { FormClose(); };
}

void TForm2::Image6DblClick(Control&)
{
    OpenCheatScreen();
}

bool TForm2::FormCloseQuery()
{
    if (GameEnded != 0) return true;
    return ShellScreens().AskYesNo("Quit game?", "Do you really wish to quit this game? (No retiring, no highscore)");
}

void TForm2::TutorialTimer1Timer(Timer&)
{
    // Each tick flips the marker, so with MarkerBlinkMs at 1000 it is on for one second and off
    // for the next. Outside an active tutorial a tick leaves it as it is.
    if (TutorialActive == 1) TutorialClick_Panel->SetVisible(!TutorialClick_Panel->Visible());
}

void TForm2::TutorialTimer2Timer(Timer&)
{
    if (TutorialActive == 1) TutorialClick_Panel2->SetVisible(!TutorialClick_Panel2->Visible());
}

void TForm2::HideTutorial()
{
    // The timers stop before the markers are hidden; a tick that came later, with TutorialActive
    // still 1, would turn a hidden marker visible again.
    for (Timer* blink : {TutorialTimer1, TutorialTimer2}) blink->SetEnabled(false);
    for (Image* marker : {TutorialClick_Panel, TutorialClick_Panel2}) marker->Hide();
    Tutorial.HideAll();
}

void TForm2::LoadBackground()
{
    Interface1->SetPicture(Layout().Suffixed(BackgroundStem, BackgroundEnding));
}

TForm2_Big::TForm2_Big() : TForm2(LargeTravelLayout)
{
    // The large layout's spawn names do not take the mouse.
    for (int k = 1; k <= TravelSpawnControls; ++k) {
        // Takes back what AddTravelClicks bound in the base constructor, which has already run by
        // now. The spawn pictures keep their handlers, so a spawn can still be chosen by its
        // picture.
        SpawnText[k]->OnClick = nullptr;
        SpawnText[k]->OnDblClick = nullptr;
    }
}

TForm2& TravelScreenInUse()
{
    // The result is dereferenced at once, so this may be called only after the forms have been
    // created.
    return *ScreenOfLayoutInUse(Form2, Form2_Big);
}

void TravelScreenCalls::ShowNewsItem(int32_t newsIndex)
{
    // News items count from 1; an index outside the list leaves the news box untouched.
    if (newsIndex < 1 || newsIndex > LastNewsItem) return;
    // An unknown type shows an empty box rather than the previous item's words.
    ShellScreens().FillNewsBox(NewsPicture(), NewsTopic(NewsItems[newsIndex][News::Type]), NewsHeadlines[newsIndex],
                               DescribeNewsItem(newsIndex));
    // The box has been filled by now even if the travel screen is hidden; only its appearance
    // depends on the screen.
    if (TravelScreens().Visible()) ShellScreens().ShowNewsBox();
}

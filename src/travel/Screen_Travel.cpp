#include "travel/Screen_Travel.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/MessageBoxScreens.h"
#include "shell/MessageBoxes.h"
#include "shell/ScreenLook.h"
#include "shell/Screen_Cheats.h"
#include "shell/Startup.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "simulation/WorldMessages.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/NewsRecord.h"
#include "trade/MissionStatusWindow.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "travel/TravelRedraw.h"
#include "travel/TravelScreenService.h"

#include <string>

TForm2* Form2 = nullptr;
TForm2_Big* Form2_Big = nullptr;

namespace {

// The normal layout; the large one is the same times 1.5.
constexpr int ScreenWidth = 920;
constexpr int ScreenHeight = 580;
constexpr int HotCornerWidth = 17;   // the same on both layouts
constexpr int HotCornerHeight = 16;
constexpr Rect StoryButtonBounds{800, 12, 104, 30};
constexpr Rect OptionsPanelSize{0, 0, 220, 260};
constexpr Rect DescriptionPanelBounds{650, 60, 250, 300};
constexpr Rect TutorialPanelBounds{16, 330, 260, 230};
constexpr Point TutorialMinimizedAt{16, 506};
constexpr Rect ClickMarkerSize{0, 0, 36, 36};
constexpr int MarkerBlinkMs = 1000;

int32_t NormalScale(int32_t value) { return value; }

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
    if ((type >= NewsType::WarDeclared && type <= NewsType::AttackRepelled) ||
        (type >= NewsType::PirateSuppression && type <= NewsType::DefectionToCrimeBoss))
        return "War news!";
    if (type >= NewsType::Bankruptcy && type <= NewsType::EmperorOverthrown) return "News!";
    return "";
}

} // namespace

TForm2::TForm2() : TForm2(Layout{"Form2", NormalScale, "", {263, 174}}) {}

TForm2::TForm2(const Layout& layout) : Form(layout.name), layout_(layout)
{
    SetClientSize(layout.scale(ScreenWidth), layout.scale(ScreenHeight));
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);

    Interface1 = AddImage("Interface1", Scaled({0, 0, ScreenWidth, ScreenHeight}));
    Interface1->SetStretch(true);

    Image6 = AddImage("Image6", {0, 0, HotCornerWidth, HotCornerHeight});
    Image6->OnDblClick = [this](Control& c) { Image6DblClick(c); };

    SwitchStoryButton = AddImage("SwitchStoryButton", Scaled(StoryButtonBounds),
                                 std::string(layout.picturePrefix) + "TravelScr_Storybutton.jpg", "Story");
    SwitchStoryButton->Hide();

    OptionsPanel = AddPanel("OptionsPanel",
                            {layout.optionsPanelAt.x, layout.optionsPanelAt.y, layout.scale(OptionsPanelSize.w),
                             layout.scale(OptionsPanelSize.h)},
                            ScreenLook::PanelColor);
    OptionsPanel->Hide();
    TargetDescriptionPanel = AddPanel("TargetDescriptionPanel", Scaled(DescriptionPanelBounds), Colors::Black);
    TargetDescriptionPanel->Hide();

    Tutorial.Build(*this, Scaled(TutorialPanelBounds),
                   {layout.scale(TutorialMinimizedAt.x), layout.scale(TutorialMinimizedAt.y)}, {},
                   {"SpeedButton4", "SpeedButton5", "SpeedButton12"});
    TutorialClick_Panel = AddImage("TutorialClick_Panel", Scaled(ClickMarkerSize),
                                   std::string(layout.picturePrefix) + "TutorialArrow.jpg", "Click");
    TutorialClick_Panel->Hide();
    TutorialTimer1 = AddTimer("TutorialTimer1", MarkerBlinkMs, false);
    TutorialTimer1->OnTimer = [this](Timer& t) { TutorialTimer1Timer(t); };

    OnCloseQuery = [this] { return FormCloseQuery(); };
}

Rect TForm2::Scaled(const Rect& normal) const
{
    return {layout_.scale(normal.x), layout_.scale(normal.y), layout_.scale(normal.w), layout_.scale(normal.h)};
}

void TForm2::Image6DblClick(Control&)
{
    OpenCheatScreen();
}

bool TForm2::FormCloseQuery()
{
    if (GameEnded != 0) return true;
    Message4Answer = 0;
    FMessage4->Topic->SetCaption("Quit game?");
    FMessage4->LabelText->SetCaption("Do you really wish to quit this game? (No retiring, no highscore)");
    FMessage4->ShowModal();
    return Message4Answer == 1;
}

void TForm2::TutorialTimer1Timer(Timer&)
{
    if (TutorialActive == 1) TutorialClick_Panel->SetVisible(!TutorialClick_Panel->Visible());
}

void TForm2::ShowClickMarker(Point normalPlace)
{
    TutorialClick_Panel->SetLeft(layout_.scale(normalPlace.x));
    TutorialClick_Panel->SetTop(layout_.scale(normalPlace.y));
    TutorialClick_Panel->Show();
    TutorialTimer1->SetEnabled(true);
}

void TForm2::HideTutorial()
{
    TutorialTimer1->SetEnabled(false);
    TutorialClick_Panel->Hide();
    Tutorial.HideAll();
}

TForm2_Big::TForm2_Big() : TForm2(Layout{"Form2_Big", ScaleToLargeLayout, "BG_", {435, 300}}) {}

TForm2* TravelScreenInUse()
{
    return LargeLayout == 1 ? Form2_Big : Form2;
}

void HideTravelPanels()
{
    if (TForm2* travel = TravelScreenInUse()) {
        travel->OptionsPanel->Hide();
        travel->TargetDescriptionPanel->Hide();
    }
    HideMissionStatusWindow();
}

bool TravelScreenVisible()
{
    return (Form2 != nullptr && Form2->Visible()) || (Form2_Big != nullptr && Form2_Big->Visible());
}

void ShowNewsItem(int32_t newsIndex)
{
    if (newsIndex < 1 || newsIndex > LastNewsItem) return;
    // An unknown type shows an empty box rather than the previous item's words.
    FillNewsBox(NewsPicture(), NewsTopic(NewsItems[newsIndex][News::Type]), NewsHeadlines[newsIndex],
                DescribeNewsItem(newsIndex));
    if (TravelScreenVisible()) ShowNewsBox();
}

void RefreshMissionStatusWindow()
{
    if (LargeLayout == 1)
        PlaceMissionCursorBig();
    else
        PlaceMissionCursor();
}

void OpenMissionScreen()
{
    if (ActiveMission[Mission::Present] <= 0 || Form40 == nullptr) return;
    if (Form40->Visible()) {
        Form40->Hide();
    } else {
        Form40->Show();
        Form40->BringToFront();
    }
    RefreshMissionStatusWindow();
}

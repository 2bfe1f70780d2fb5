/*
 * Builds the mission status window in code and fills it with the texts of the active mission. The
 * constructor lays three background images, five empty labels and two buttons on one clear panel;
 * RefreshMissionStatusWindow later writes the labels from DescribeActiveMission. Cancelling clears
 * the mission's present flag, the same flag by which OpenMissionScreen chooses between this window
 * and the mission board. The window shares Form35 with the travel screen, so its close box hides
 * that window and asks for the target description afresh.
 */
#include "trade/Screen_MissionScreenMoveable.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "trade/MissionTexts.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_TravelScreenCalls.h"
#include "travel/TravelScreenService.h"

int32_t MissionStatusHoverState = 0;
TForm40* Form40 = nullptr;

namespace {

constexpr int WindowWidth = 302;
constexpr int WindowHeight = 430;
// The panel leaves a strip of two pixels at the right edge, by which the window can be dragged.
constexpr Rect PanelBounds{0, 0, WindowWidth - 2, WindowHeight};
// Header, body and footer are stacked without gaps and fill the panel: 40 + 320 + 70 = 430, the
// window's height.
constexpr Rect HeaderBounds{0, 0, 300, 40};
constexpr Rect BodyBounds{0, 40, 300, 320};
constexpr Rect FooterBounds{0, 360, 300, 70};
constexpr Rect KindBounds{12, 8, 276, 26};
constexpr Rect BriefingBounds{12, 46, 276, 214};
constexpr Rect ResistanceBounds{12, 266, 276, 30};
constexpr Rect PlaceBounds{12, 298, 276, 30};
constexpr Rect RewardBounds{12, 330, 276, 22};
// Two buttons of 136 with 8 between them: the first ends at 146, the second runs from 154 to 290,
// which leaves 10 on both sides of the 300 wide panel.
constexpr Rect CancelBounds{10, 370, 136, 44};
constexpr Rect CloseBounds{154, 370, 136, 44};

// These numbers are stored in MissionStatusHoverState, where 0 means no button is lit, so counting
// has to start at 1.
enum Item { CancelItem = 1, CloseItem };

} // namespace

TForm40::TForm40() : Form("Form40", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5 - Mission status screen");
    SetBorder(FormBorder::TitleBar);
    SetStayOnTop(true);
    SetDragBySurface(true);
    // The window's ground, drawn for it, shows through its panel and at the strip beside it.
    UseGlassGround(*this);
    MissionPanel = AddPanel("MissionPanel", PanelBounds, ScreenLook::PanelColor);
    MissionPanel->SetClear(true);
    // The background takes the highlight away from the buttons.
    for (const auto& [name, bounds] : {std::pair{"Image7", HeaderBounds}, std::pair{"Image1", BodyBounds},
                                       std::pair{"Image2", FooterBounds}})
        hover_.BindReset(*AddImage(name, bounds, "", ScreenLook::UnnamedPlaceholder, "", MissionPanel));
    using namespace ScreenLook;
    Label11 = AddScreenText(*this, "Label11", KindBounds, "", TitlePoints, FontBold, TitleColor, TextAlign::Centre,
                            MissionPanel);
    Label18 = AddScreenText(*this, "Label18", BriefingBounds, "", TextPoints, FontNormal, TextColor, TextAlign::Left,
                            MissionPanel);
    Label4 = AddScreenText(*this, "Label4", ResistanceBounds, "", TextPoints, FontBold, TextColor, TextAlign::Left,
                           MissionPanel);
    Label14 = AddScreenText(*this, "Label14", PlaceBounds, "", TextPoints, FontBold, TextColor, TextAlign::Left,
                            MissionPanel);
    Label19 = AddScreenText(*this, "Label19", RewardBounds, "", TextPoints, FontBold, TitleColor, TextAlign::Left,
                            MissionPanel);
    AddPictureButton(*this, hover_, CancelItem,
                     {"Popup_Mission_Interface6", "Label15", CancelBounds, "Cancel mission",
                      HoverPictures::Pair("MissionPopup_06.jpg", "MissionPopupON_06.jpg"), {}, MissionPanel},
                     [this](Control& sender) { Popup_Mission_Interface6Click(sender); });
    const PictureButton close =
        AddPictureButton(*this, hover_, CloseItem,
                         {"Popup_Mission_Interface7", "Label13", CloseBounds, "Close",
                          HoverPictures::Pair("MissionPopup_07.jpg", "MissionPopupON_07.jpg"), {}, MissionPanel},
                         [this](Control& sender) { Popup_Mission_Interface7Click(sender); });
    // Escape presses "Close"; the close box closes the window with what its closing does besides.
    AddEscapeControl(*close.picture);
    OnClose = [this] { FormClose(); };
}

// The mission ends only after both hurdles: the tutorial must not be running, and the player must
// answer yes. Either return leaves the record and the window as they were.
void TForm40::Popup_Mission_Interface6Click(Control&)
{
    PlayButtonSound();
    if (TutorialActive != 0) {
        ShellScreens().ShowInformation("Tutorial",
                                       "For the purpose of this tutorial please do not cancel this mission.");
        return;
    }
    if (!ShellScreens().AskYesNo("Cancel mission?", "Do you really want to cancel the current mission?")) return;
    // Clearing this one field is the whole cancellation; the record's other fields keep their
    // values. With it at 0 the missions icon leads to the board again, and a new offer can be
    // accepted.
    ActiveMission[Mission::Present] = 0;
    Hide();
}

// "Close" only hides the window: the info window it may have brought up stays.
void TForm40::Popup_Mission_Interface7Click(Control&)
{
    PlayButtonSound();
    PlayCloseWindowSound();
    Hide();
}

// Closing the window by its close box puts the travel screen's own description back in front.
void TForm40::FormClose()
{
    // The steps below restore the travel screen's description, so they are skipped while that
    // screen is hidden.
    if (!TravelScreens().Visible()) return;
    // Form35 is hidden rather than closed, so its own FormClose does not run as well and the
    // description is asked for once.
    Form35->Hide();
    Form35->TargetDescriptionPanel->Hide();
    TradeScreens().ShowTargetDescription();
}

void TravelScreenCalls::RefreshMissionStatusWindow()
{
    // Without an active mission there is no text, and the labels keep what they last showed.
    if (const std::optional<ActiveMissionText> text = DescribeActiveMission()) {
        Form40->Label11->SetCaption(text->title);
        Form40->Label18->SetCaption(text->briefing);
        Form40->Label4->SetCaption(text->resistance);
        Form40->Label14->SetCaption(text->place);
        Form40->Label19->SetCaption(text->reward);
    }
    // Stands outside the condition so that the cursor is also updated when no mission is active.
    PlaceMissionCursor();
}

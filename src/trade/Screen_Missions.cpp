/*
 * Shows the mission offers of the system the ship is in, describes the selected one and turns it
 * into the active mission. OpenMissionScreen resets the selection to slot 1, has ListMissions and
 * DescribeSelectedMission fill the window, and then shows it modally. A click on an offer stores
 * its slot for drawing and in the tag of Label22, and "Accept mission" reads that tag. Accepting
 * takes the offer over, removes it from the board, refreshes the status window and closes the
 * board. While a mission is active, OpenMissionScreen toggles the status window instead.
 */
#include "trade/Screen_Missions.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/Screen_Campaign.h"
#include "simulation/MissionKinds.h"
#include "simulation/MissionProgress.h"
#include "state/records/MissionRecord.h"
#include "state/records/ShipRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "trade/MissionBoard.h"
#include "trade/MissionTexts.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_TravelScreenCalls.h"
#include "travel/TravelScreenService.h"

#include <string>

int32_t MissionHoverState = 0;
int32_t SelectedMissionSlot = 0;
TForm13* Form13 = nullptr;

namespace {

// No larger than the galaxy map, which its "Show galaxy map" opens over it: the map hides it whole.
constexpr int WindowWidth = 740;
constexpr int WindowHeight = 580;
constexpr Rect TitleBounds{20, 12, 700, 28};
// Six columns, 120 apart: slot 6 starts at 12 + 120 * 5 = 612 and ends at 728, which leaves the
// same 12 at the right as at the left of the 740 wide window.
constexpr int OfferLeft = 12, OfferPitch = 120, OfferWidth = 116, OfferTop = 50;
constexpr int TopicTop = 174, PlaceTop = 194, RewardTop = 212, OfferTextHeight = 18;
constexpr Rect SelectedBounds{20, 244, 700, 24};
constexpr Rect BriefingBounds{20, 272, 700, 110};
constexpr int CaptionLeft = 200, CaptionWidth = 170, ValueWidth = 360, LineHeight = 22;
constexpr int RequirementTop = 392, RewardLineTop = 416, LocationTop = 440;
constexpr int ValueLeft = 308;
constexpr int ButtonTop = 522, ButtonWidth = 220, ButtonHeight = 48;
// Buttons of 220 with 20 between them: 20 to 240, 260 to 480 and 500 to 720.
constexpr int AcceptLeft = 20, MapLeft = 260, CloseLeft = 500;

constexpr Rect ButtonAt(int left)
{
    return {left, ButtonTop, ButtonWidth, ButtonHeight};
}

// Tall enough for the mission lesson's explanation, down to the buttons.
constexpr Rect TutorialBounds{460, 232, 260, 284};
constexpr Point TutorialMinimizedAt{580, 460};
constexpr Rect ClickMarkerBounds{0, 0, 40, 40};
constexpr int MarkerBlinkMs = 1000;

constexpr const char* MissionPicture = "GeneralMissionPic.jpg";
// The buttons continue the numbering of the offers 1 to 6, because offers and buttons share
// MissionHoverState and a number must stand for one item.
constexpr int32_t AcceptItem = 7, MapItem = 8, CloseItem = 9;
// The mission lesson spans steps 10 and 11; during these, slot 2 is the one offer that can be
// accepted.
constexpr int32_t FirstMissionTutorialStep = 10, LastMissionTutorialStep = 11, TutorialSlot = 2;

// The picture keeps its offer's logo in its hint.
std::string OfferPicture(const Image& picture, int32_t slot, bool lit)
{
    return MissionOfferPicture(picture.Hint, slot == SelectedMissionSlot, lit);
}

} // namespace

// Selection is tested before the mouse, so a selected offer looks the same under it. A logo "Abc"
// gives "AbcON.jpg" when selected, "AbcMouseOver.jpg" when only lit and "Abc.jpg" otherwise.
std::string MissionOfferPicture(const std::string& logo, bool selected, bool lit)
{
    if (logo.empty()) return "";
    if (selected) return logo + "ON.jpg";
    return logo + (lit ? "MouseOver.jpg" : ".jpg");
}

TForm13::TForm13()
    : Form("Form13", WindowWidth, WindowHeight), markerRegistration_([this] {
          // The timer is stopped before the marker is hidden, or a later tick could show it again.
          // The callback uses members that are set in the constructor's body, and the registration
          // is declared last in the class, so it is destroyed before the other members.
          TutorialTimer1->SetEnabled(false);
          TutorialClick_Panel->Hide();
      })
{
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    Label8 = AddScreenText(*this, "Label8", TitleBounds, "", ScreenLook::TitlePoints, FontBold, ScreenLook::TitleColor,
                     TextAlign::Centre);
    AddOffers();
    AddDescription();
    AddButtons();
    Tutorial.Build(*this, TutorialBounds, TutorialMinimizedAt, {}, {"SpeedButton6", "SpeedButton7", "SpeedButton4"});
    Tutorial.PlaceBesideScreen();
    TutorialClick_Panel = AddImage("TutorialClick_Panel", ClickMarkerBounds, "TutorialArrow.jpg", "Click");
    TutorialClick_Panel->Hide();
    // Created stopped, with the marker hidden; once the timer is enabled, its ticks make the
    // marker blink.
    TutorialTimer1 = AddTimer("TutorialTimer1", MarkerBlinkMs, false);
    TutorialTimer1->OnTimer = [this](Timer& timer) { TutorialTimer1Timer(timer); };
}

void TForm13::TutorialTimer1Timer(Timer&)
{
    // Flipping the visibility every 1000 ms gives one second shown and one second hidden. Outside
    // the tutorial a tick leaves the marker as it is.
    if (TutorialActive == 1) TutorialClick_Panel->SetVisible(!TutorialClick_Panel->Visible());
}

void TForm13::AddOffers()
{
    using namespace ScreenLook;
    // Slots count from 1, so element 0 of the four arrays stays null and must not be used.
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
        const std::string n = std::to_string(slot);
        const int left = OfferLeft + OfferPitch * (slot - 1);
        Image* picture = AddImage("PicMission" + n, {left, OfferTop, OfferWidth, OfferWidth}, "", UnnamedPlaceholder);
        picture->SetStretch(true);
        PicMission[slot] = picture;
        // The picture comes from a function, not from a fixed pair of names, because the logo in
        // the hint and the selected slot both change after the window is built.
        hover_.Add(slot, picture, [picture, slot](bool lit) { return OfferPicture(*picture, slot, lit); });
        TopicMission[slot] = AddScreenText(*this, "TopicMission" + n, {left, TopicTop, OfferWidth, OfferTextHeight}, "",
                                     TextPoints, FontBold, TitleColor, TextAlign::Centre);
        PlaceMission[slot] = AddScreenText(*this, "PlaceMission" + n, {left, PlaceTop, OfferWidth, OfferTextHeight}, "",
                                     TextPoints, FontNormal, TextColor, TextAlign::Centre);
        RewardMission[slot] = AddScreenText(*this, "RewardMission" + n, {left, RewardTop, OfferWidth, OfferTextHeight}, "",
                                      TextPoints, FontNormal, TextColor, TextAlign::Centre);
        // Picture and texts of a column are bound to the same slot, so pointing at or clicking a
        // text works like doing so on the picture.
        for (Control* control : {static_cast<Control*>(picture), static_cast<Control*>(TopicMission[slot]),
                                 static_cast<Control*>(PlaceMission[slot]), static_cast<Control*>(RewardMission[slot])})
            hover_.Bind(slot, *control, [this, slot](Control&) { PicMissionClick(slot); });
    }
}

void TForm13::AddDescription()
{
    using namespace ScreenLook;
    Label22 = AddScreenText(*this, "Label22", SelectedBounds, "", HeadingPoints, FontBold, TitleColor);
    Label24 = AddScreenText(*this, "Label24", BriefingBounds, "", TextPoints, FontNormal, TextColor);
    Label25 = AddScreenText(*this, "Label25", {CaptionLeft, RequirementTop, CaptionWidth, LineHeight}, "", TextPoints,
                      FontBold, TextColor);
    Label26 = AddScreenText(*this, "Label26", {ValueLeft, RequirementTop, ValueWidth, LineHeight}, "", TextPoints,
                      FontNormal, TextColor);
    AddScreenText(*this, "Label27", {CaptionLeft, RewardLineTop, CaptionWidth, LineHeight}, "Reward:", TextPoints, FontBold,
            TextColor);
    Label28 = AddScreenText(*this, "Label28", {ValueLeft, RewardLineTop, ValueWidth, LineHeight}, "", TextPoints, FontNormal,
                      TextColor);
    AddScreenText(*this, "Label29", {CaptionLeft, LocationTop, CaptionWidth, LineHeight}, "Location:", TextPoints, FontBold,
            TextColor);
    // Three lines of 22 from 440 end at 506, just above the buttons at 522. The width is taken
    // from the window's, leaving 20 at the right.
    Label30 = AddScreenText(*this, "Label30", {ValueLeft, LocationTop, WindowWidth - ValueLeft - 20, LineHeight * 3}, "",
                      TextPoints, FontNormal, TextColor);
}

void TForm13::AddButtons()
{
    // The second value of a row names both the control and its pictures: 25 gives "Interface25",
    // "Mission-Screen_25.jpg" and, when lit, "Mission-ScreenH_25.jpg".
    const ScreenButton<TForm13> buttons[] = {
        {AcceptItem, 25, "Label2", "Accept mission", &TForm13::SpeedButton3Click, ButtonAt(AcceptLeft)},
        {MapItem, 26, "Label1", "Show galaxy map", &TForm13::SpeedButton2Click, ButtonAt(MapLeft)},
        {CloseItem, 27, "Label3", "Close", &TForm13::SpeedButton1Click, ButtonAt(CloseLeft)},
    };
    for (const ScreenButton<TForm13>& b : buttons) {
        const std::string number = std::to_string(b.control);
        const PictureButton button = AddPictureButton(*this, hover_, b.item,
                                                      {"Interface" + number, b.captionName, b.bounds, b.caption,
                                                       HoverPictures::Pair("Mission-Screen_" + number + ".jpg", "Mission-ScreenH_" + number + ".jpg")},
                                                      b.PressOn(*this));
        if (b.item == CloseItem) AddEscapeControl(*button.picture);
    }
}

void TForm13::ListMissions()
{
    Label8->SetCaption(MissionBoardTitle());
    const int32_t system = PlayerShip[Ship::System];
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
        const std::optional<MissionOfferLine> offer = ListMissionOffer(system, slot);
        // An empty slot has its four controls hidden rather than cleared; they keep their old
        // captions and hint until an offer fills the slot again.
        for (Control* control : {static_cast<Control*>(PicMission[slot]), static_cast<Control*>(TopicMission[slot]),
                                 static_cast<Control*>(PlaceMission[slot]), static_cast<Control*>(RewardMission[slot])})
            control->SetVisible(offer.has_value());
        if (!offer) continue;
        TopicMission[slot]->SetCaption(offer->title);
        PlaceMission[slot]->SetCaption(offer->place);
        RewardMission[slot]->SetCaption(offer->reward);
        PicMission[slot]->Hint = offer->logo;
    }
    // Comes after the loop because the picture names are made from the hints just written.
    RedrawMissionScreenPictures();
}

void TForm13::DescribeSelectedMission(int32_t slot)
{
    const std::optional<MissionOfferDetails> details = DescribeMissionOffer(PlayerShip[Ship::System], slot);
    // For an empty slot the texts of the offer described before stay in place.
    if (!details) return;
    Label22->SetCaption(details->selected);
    Label24->SetCaption(details->briefing);
    Label25->SetCaption(details->requirementCaption);
    Label26->SetCaption(details->requirement);
    // The value moves sideways with its caption, whose length differs between offers, so ValueLeft
    // is just the starting position of Label26.
    Label26->SetLeft(details->requirementLeft);
    Label28->SetCaption(details->reward);
    Label30->SetCaption(details->location);
}

void TForm13::RedrawMissionScreenPictures()
{
    hover_.Refresh();
}

void TForm13::PicMissionClick(int32_t slot)
{
    PlayButtonSound();
    // The slot is stored three times: SelectedMissionSlot decides the marked picture,
    // MissionHoverState the lit item, and the tag of Label22 what "Accept mission" takes. They
    // have to be set before the pictures are redrawn.
    SelectedMissionSlot = slot;
    MissionHoverState = slot;
    Label22->Tag = slot;
    DescribeSelectedMission(slot);
    RedrawMissionScreenPictures();
    // Only the second offer moves the lesson on from step 10; another one is still selected and
    // described.
    if (slot == TutorialSlot) AdvanceTutorial(10, EndTutorialStep10, BeginTutorialStep11);
}

// Runs the refusals first and changes the game state only once they are passed, so each early
// return leaves the offer on the board and the window open.
void TForm13::SpeedButton3Click(Control&)
{
    PlayButtonSound();
    const int32_t system = PlayerShip[Ship::System];
    const int32_t slot = Label22->Tag;
    // The tag may point to an empty slot, since opening the board sets it to 1 whether or not slot
    // 1 holds an offer. The board itself is therefore asked again.
    if (!ListMissionOffer(system, slot)) {
        ShellScreens().ShowPictureMessage(
            MissionPicture, "No mission selected!",
            "You have selected no mission. Please select one of the available missions and try again.");
        return;
    }
    if (ActiveMission[Mission::Present] > 0) {
        ShellScreens().ShowPictureMessage(
            MissionPicture, "You are busy!",
            "You can only accept one mission at a time. Please first finish your current mission "
            "before accepting new ones.");
        return;
    }
    // At step 10 or 11 slot 3 is refused here, while at step 12 it would pass.
    if (TutorialActive != 0 && TutorialStep >= FirstMissionTutorialStep && TutorialStep <= LastMissionTutorialStep &&
        slot != TutorialSlot) {
        ShellScreens().ShowInformation(
            "Tutorial", "For the purpose of this tutorial please select the second mission (counted from "
                        "the left part of the screen). To select a mission just double-click on the "
                        "mission symbol.");
        return;
    }
    const int32_t kind = MissionBoards[system][slot][Mission::Kind];
    // The question is put for these two kinds alone; for others the first half is false and
    // AskYesNo is not called.
    if ((kind == MissionKind::Ambush || kind == MissionKind::Assault) &&
        !ShellScreens().AskYesNo(
            "Danger!", "During this mission you will have to attack a much bigger ship. This would be a tough "
                       "fight! Do you still wish to accept this mission?"))
        return;
    // Has to precede RemoveMissionOffer: it is given just the system and the slot, so the offer
    // must still be on the board.
    AcceptMissionOffer(system, slot);
    AdvanceTutorial(11, EndTutorialStep11, BeginTutorialMissionAccepted);
    ShellScreens().ShowPictureMessage(MissionPicture, "Mission accepted!", "You have accepted the selected mission.");
    RemoveMissionOffer(system, slot);
    // The slot just taken no longer holds the accepted offer, so the tag returns to 1, the value
    // it has on opening.
    Label22->Tag = 1;
    ListMissions();
    TravelScreens().PlaceMissionCursor();
    TravelScreens().RefreshMissionStatusWindow();
    Close();
    if (Form25->Visible()) Form25->Close();
    // With the planet screen open the check is left to "Back to space", which runs it when the
    // player leaves.
    if (!TradeScreens().PlanetScreenVisible()) CheckMissionProgress();
}

void TForm13::SpeedButton2Click(Control&)
{
    PlayButtonSound();
    OpenGalaxyMap();
}

void TForm13::SpeedButton1Click(Control&)
{
    PlayButtonSound();
    PlayCloseWindowSound();
    TravelScreens().PlaceMissionCursor();
    Close();
}

void TravelScreenCalls::OpenMissionScreen()
{
    // With an active mission the icon shows or hides the status window, and the board stays out of
    // reach until that mission is finished or cancelled.
    if (ActiveMission[Mission::Present] > 0) {
        if (Form40->Visible()) {
            Form40->Hide();
        } else {
            Form40->Show();
            Form40->BringToFront();
        }
        TravelScreens().RefreshMissionStatusWindow();
        return;
    }
    // Tested after the active mission, so a jammed uplink blocks the board but not the status
    // window.
    if (MissionUplinkJammed(PlayerShip[Ship::System])) {
        ShellScreens().ShowInformation("No mission uplink",
                                       "An enemy spaceship is spamming all radio frequences. You need to fly to "
                                       "a different location to get an uplink to the mission database.");
        return;
    }
    // The hover and selection are reset before ListMissions, which redraws the pictures from them;
    // a slot chosen on an earlier visit would otherwise still be marked. ShowModal comes last, so
    // the window opens already filled.
    MissionHoverState = 0;
    SelectedMissionSlot = 1;
    Form13->ListMissions();
    Form13->Label22->Tag = 1;
    Form13->DescribeSelectedMission(1);
    TravelScreens().RefreshMissionStatusWindow();
    Form13->ShowModal();
}

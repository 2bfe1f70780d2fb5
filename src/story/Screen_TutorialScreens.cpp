/*
 * Shows and hides the tutorial's instruction panels and blinking arrows on the travel, trade,
 * missions and combat screens. A step normally shows its text first, then points a marker at a
 * control, and its end hides both. Travel and combat calls look up the screen of the layout in use
 * on every call, so no reference outlives a layout change. The trade window has its own marker but
 * borrows the travel screen's panel, which is why its position is tied to that panel and to the
 * places marked on the map.
 */
#include "story/Screen_TutorialScreens.h"

#include "combat/Screen_ShipCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/Screen_TutorialPanel.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Travel.h"

namespace {
constexpr int TradeWindowGap = 8;

// Marker 2 selects the second arrow, any other number the first. TravelBlink chooses by the same
// rule, so passing both the same number keeps an arrow with its own timer.
Image& TravelMarker(TForm2& travel, int marker)
{
    return *(marker == 2 ? travel.TutorialClick_Panel2 : travel.TutorialClick_Panel);
}

Timer& TravelBlink(TForm2& travel, int marker)
{
    return *(marker == 2 ? travel.TutorialTimer2 : travel.TutorialTimer1);
}

// The left edge of the trade window beside the travel screen's tutorial panel.
int TradeWindowClearLeft()
{
    const TForm2& travel = TravelScreenInUse();
    const Rect& panel = travel.Tutorial.TutorialMessage_Panel->Bounds();
    // The panel's position is relative to its form, so the form's left edge is added: a form at
    // 100 with a panel at x 10 and 200 wide gives 100 + 10 + 200 + 8 = 318.
    return travel.Left() + panel.x + panel.w + TradeWindowGap;
}

// The tutorial does not let the player move the trade window, which stays open from buying to
// selling: when it hides the marked place it goes to the right edge of the desktop instead.
void KeepInSightOfTradeWindow(const Rect& marked)
{
    // Nothing moves while the trade window is hidden or does not overlap the marked area.
    if (!TradeScreens().TradeWindowVisible() || marked.Intersect(Form33->ScreenRect()).Empty()) return;
    // Aligns the window's right side with the desktop's: on a desktop 1280 wide, a window 400 wide
    // goes to 880. Its height on the screen stays the same.
    Form33->SetPosition(Application::Instance().DesktopWidth() - Form33->ScreenRect().w, Form33->Top());
}
} // namespace

// Finds markers by name on each visible screen, in the order travel, trade, missions, combat.
std::vector<Image*> BlinkingClickMarkers()
{
    struct MarkerName {
        const char* marker;
        const char* blink;
    };
    constexpr MarkerName Markers[] = {{"TutorialClick_Panel", "TutorialTimer1"}, {"TutorialClick_Panel2", "TutorialTimer2"}};
    std::vector<Image*> shown;
    for (Form* form : std::vector<Form*>{&TravelScreenInUse(), Form33, Form13, CombatScreenInUse()}) {
        if (!form->Visible()) continue;
        for (const MarkerName& name : Markers) {
            auto* marker = dynamic_cast<Image*>(form->FindControl(name.marker));
            const Timer* blink = form->FindTimer(name.blink);
            // A screen without the second marker or timer yields null and is passed over. The
            // timer decides, not the image's visibility, since a blinking image may be hidden at
            // that moment.
            if (marker && blink && blink->Enabled()) shown.push_back(marker);
        }
    }
    return shown;
}

void ShowTravelStep(const std::string& explanation, const std::string& instruction)
{
    TravelScreenInUse().Tutorial.ShowStep(explanation, instruction);
}

void PointTravelMarker(const Control& target, int marker, MarkerSide side)
{
    TForm2& travel = TravelScreenInUse();
    PointClickMarker(TravelMarker(travel, marker), TravelBlink(travel, marker), target, side);
}

void PointTravelMarker(const std::string& controlName, int marker, MarkerSide side)
{
    // An unknown control name leaves the markers as they were, without an error.
    if (const Control* target = TravelScreenInUse().FindControl(controlName)) PointTravelMarker(*target, marker, side);
}

void PointTravelMarkerAtLocation(int32_t location, int marker, MarkerSide side)
{
    TForm2& travel = TravelScreenInUse();
    const Image& place = *travel.Pic_Planet[size_t(location)];
    Image& arrow = TravelMarker(travel, marker);
    PointClickMarker(arrow, TravelBlink(travel, marker), place, side);
    // Place and arrow are checked in turn, the arrow after it has been positioned, because the
    // window may hide either one. The second check uses the window's new place if the first one
    // moved it.
    KeepInSightOfTradeWindow(place.ScreenRect());
    KeepInSightOfTradeWindow(arrow.ScreenRect());
}

void HideTravelStep()
{
    TravelScreenInUse().HideTutorial();
}

void ShowTradeStep(const std::string& explanation, const std::string& instruction)
{
    ShowTravelStep(explanation, instruction);
    const int clearLeft = TradeWindowClearLeft();
    // Moves the window only rightwards: with a clear edge of 318, a window at 200 goes to 318 and
    // one at 880 stays.
    if (Form33->Left() < clearLeft) Form33->SetPosition(clearLeft, Form33->Top());
}

void PointTradeMarker(const std::string& controlName)
{
    if (const Control* target = Form33->FindControl(controlName))
        PointClickMarker(*Form33->TutorialClick_Panel, *Form33->TutorialTimer1, *target);
}

void HideTradeStep()
{
    // Marker and panel sit on different forms, so each is hidden on its own.
    HideClickMarker(*Form33->TutorialClick_Panel, *Form33->TutorialTimer1);
    TravelScreenInUse().Tutorial.HideAll();
}

void ShowMissionsStep(const std::string& explanation, const std::string& instruction)
{
    Form13->Tutorial.ShowStep(explanation, instruction);
}

void PointMissionsMarker(const Control& target)
{
    PointClickMarker(*Form13->TutorialClick_Panel, *Form13->TutorialTimer1, target);
}

void HideMissionsStep()
{
    HideClickMarker(*Form13->TutorialClick_Panel, *Form13->TutorialTimer1);
    Form13->Tutorial.HideAll();
}

void ShowCombatStep(const std::string& explanation, const std::string& instruction)
{
    CombatScreenInUse()->Tutorial.ShowStep(explanation, instruction);
}

void PointCombatMarker(const Control& target)
{
    TForm15& combat = *CombatScreenInUse();
    PointClickMarker(*combat.TutorialClick_Panel, *combat.TutorialTimer1, target);
}

// Separate from HideCombatStep so that step 19 can drop the arrow and keep its text.
void HideCombatMarker()
{
    TForm15& combat = *CombatScreenInUse();
    HideClickMarker(*combat.TutorialClick_Panel, *combat.TutorialTimer1);
}

void HideCombatStep()
{
    HideCombatMarker();
    CombatScreenInUse()->Tutorial.HideAll();
}

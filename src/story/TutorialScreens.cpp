/*
 * Puts the tutorial's texts and click markers on the travel, trade, missions and combat screens
 * and takes them off again. Travel and combat calls ask for the screen in use each time instead of
 * keeping it, so they follow the layout. The trade lesson is split between two windows: its text
 * stands on the travel screen, its marker on the trade window.
 */
#include "story/TutorialScreens.h"

#include "combat/Screen_ShipCombat.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/TutorialPanel.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "travel/Screen_Travel.h"

namespace {
// A marker on the system map sits this far right of the location's picture.
constexpr int MapMarkerOffset = 50;
constexpr int TradeWindowGap = 8;

// Marker 2 has its own panel and timer; any other number means the first pair. TravelBlink must
// choose by the same test, or one marker would run on the other's timer.
Image& TravelMarker(TForm2& travel, int marker)
{
    return *(marker == 2 ? travel.TutorialClick_Panel2 : travel.TutorialClick_Panel);
}

Timer& TravelBlink(TForm2& travel, int marker)
{
    return *(marker == 2 ? travel.TutorialTimer2 : travel.TutorialTimer1);
}
} // namespace

void ShowTravelStep(const std::string& explanation, const std::string& instruction)
{
    TravelScreenInUse()->Tutorial.ShowStep(explanation, instruction);
}

void PointTravelMarker(const Control& target, int marker)
{
    TForm2& travel = *TravelScreenInUse();
    PointClickMarker(TravelMarker(travel, marker), TravelBlink(travel, marker), target);
}

void PointTravelMarker(const std::string& controlName, int marker)
{
    // A name that finds no control leaves the marker as it is.
    if (const Control* target = TravelScreenInUse()->FindControl(controlName)) PointTravelMarker(*target, marker);
}

void PointTravelMarkerAtLocation(int32_t system, int32_t location, int marker, int shiftLeft)
{
    const TDataRow& place = Locations[system][location];
    // A location at X 200 with shiftLeft 20 gives 230.
    TravelScreenInUse()->ShowClickMarker({place[Loc::X] + MapMarkerOffset - shiftLeft, place[Loc::Y]}, marker);
}

void HideTravelStep()
{
    TravelScreenInUse()->HideTutorial();
}

void ShowTradeStep(const std::string& explanation, const std::string& instruction)
{
    ShowTravelStep(explanation, instruction);
    const TForm2& travel = *TravelScreenInUse();
    const Rect& panel = travel.Tutorial.TutorialMessage_Panel->Bounds();
    // The window is moved only when it would cover the text, and then only to the right. The
    // panel's bounds count from the travel screen, so its left edge is added: with the screen at
    // 100 and a panel at 10 that is 300 wide, the window goes to 418.
    const int clearLeft = travel.Left() + panel.x + panel.w + TradeWindowGap;
    if (Form33->Left() < clearLeft) Form33->SetPosition(clearLeft, Form33->Top());
}

void PointTradeMarker(const std::string& controlName)
{
    if (const Control* target = Form33->FindControl(controlName))
        PointClickMarker(*Form33->TutorialClick_Panel, *Form33->TutorialTimer1, *target);
}

void HideTradeStep()
{
    HideClickMarker(*Form33->TutorialClick_Panel, *Form33->TutorialTimer1);
    TravelScreenInUse()->Tutorial.HideAll();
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

// The travel screen's clicks on the places of the system view and on its cursors.
#include "travel/Screen_Travel.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"
#include "travel/TravelRule.h"

#include <functional>

namespace {

// Clicking selects the place; a double click selects it too and follows the travel rule.
void MakeTravelTarget(Control& control, std::function<int32_t()> target, bool soundOnDoubleClick)
{
    control.OnClick = [target](Control&) { SelectTravelTarget(target()); };
    control.OnDblClick = [target, soundOnDoubleClick](Control&) {
        // The click the system delivers before a double click has already selected the location.
        if (soundOnDoubleClick) SelectTravelTarget(target());
        else {
            SelectedLocation = target();
            DrawSystemView(0, PlayerShip[Ship::System]);
        }
        FollowTravelRule();
    };
}

} // namespace

void TForm2::AddTravelClicks()
{
    // The first click of a double click moves the selection cursor over the place; the pictures
    // lie above the cursors so that the second press still reaches the place, and the rings
    // around them reach the cursors. Only the background lies below.
    for (Shape* cursor : {MissionCursor, TopCursor, SideCursor}) cursor->SendToBack();
    Interface1->SendToBack();
    for (int n = 1; n <= TravelPlanetControls; ++n) {
        MakeTravelTarget(*Pic_Planet[n], [n] { return n; }, false);
        MakeTravelTarget(*Text_Planet[n], [n] { return n; }, false);
    }
    for (int k = 1; k <= TravelSpawnControls; ++k) {
        MakeTravelTarget(*Spawn[k], [k] { return -k; }, true);
        MakeTravelTarget(*SpawnText[k], [k] { return -k; }, true);
    }
    MakeTravelTarget(*TopCursor, [] { return PlayerShip[Ship::Location]; }, true);
    MakeTravelTarget(*MissionCursor, [] { return ActiveMission[Mission::TargetLocation]; }, true);
    SideCursor->OnDblClick = [](Control&) {
        PlayButtonSound();
        DrawSystemView(0, PlayerShip[Ship::System]);
        FollowTravelRule();
    };
}

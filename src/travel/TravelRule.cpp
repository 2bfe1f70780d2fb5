#include "travel/TravelRule.h"

#include "audio/SoundService.h"
#include "simulation/HiddenLocations.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "travel/ActOnLocation.h"
#include "travel/TravelScreenService.h"

void SelectTravelTarget(int32_t selection)
{
    PlayButtonSound();
    SelectedLocation = selection;
    DrawSystemView(0, PlayerShip[Ship::System]);
}

void FollowTravelRule()
{
    int32_t target = SelectedLocation;
    int32_t system = PlayerShip[Ship::System];
    if (target != 0 && target != PlayerShip[Ship::Location]) {
        if (target > 0) TravelScreens().StartFlightToLocation(target, system);
        else TravelScreens().StartFlightToSpawn(target, system);
        return;
    }
    if (target > 0) ActOnSelectedLocation();
    if (target < 0) ExploreSpawn(-target, target);
}

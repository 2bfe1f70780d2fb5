#include "travel/Flight.h"

#include "shell/MessageBoxService.h"
#include "simulation/DayStep.h"
#include "simulation/TravelEncounter.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/FlightDays.h"
#include "travel/PatrolScan.h"

#include <string>

namespace {

constexpr int32_t FlightDieOfScan = 4000;
constexpr int32_t FirstFlyingTutorialStep = 6;

// The crew question of an under-crewed ship; false when the player stays.
bool FlyUnderCrewed()
{
    int32_t needed = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MinCrew);
    return ShellScreens().AskYesNo("Not enough crew!",
                                   "You need a crew of at least " + std::to_string(needed) +
                                       " crewmen, officers or pirates to fly this ship. Space Marines and "
                                       "droids do not count! Do you still wish to fly? (Travel time would be "
                                       "greatly increased)");
}

} // namespace

std::optional<int32_t> PlanInSystemFlight(bool toSpawn)
{
    if (!toSpawn && TutorialActive == 1 && TutorialStep < FirstFlyingTutorialStep) {
        ShellScreens().ShowInformation("Tutorial",
                                       "Sorry, but please follow the tutorial instructions in the green window or "
                                       "alternatively close the tutorial.");
        return std::nullopt;
    }
    bool underCrewed = ShipUnderCrewed();
    if (underCrewed && !FlyUnderCrewed()) return std::nullopt;
    int32_t days = toSpawn ? SpawnFlightDays(underCrewed) : LocationFlightDays(underCrewed);
    Player[PlayerF::FlightEncounters] = 0;
    return days;
}

void PassFlightDay()
{
    AdvanceDay();
    CheckTravelEncounter();
    if (PlayerShip[Ship::InPlay] > 0) PatrolContrabandScan(FlightDieOfScan, true);
}

bool FlightCutShort()
{
    return PlayerShip[Ship::InPlay] == 0;
}

FlightDay FlyOneDay()
{
    if (GameEnded == 1) return {.gameEnded = true};
    PassFlightDay();
    return {.shipLost = FlightCutShort()};
}

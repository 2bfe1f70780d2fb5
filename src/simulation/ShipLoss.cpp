#include "simulation/ShipLoss.h"

#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <string>

namespace {

void TellOfNewChance()
{
    ShellScreens().FillNewsBox(
        "ghostshipr.jpg", "New chance", "What happened? You got killed...",
        "Even the best fail sometimes. Do not worry, you get a new chance as long as you have enough life "
        "points left. You receive one life point for every campaign ribbon / promotion you receive. Feel free "
        "to use the Save/Load option in the Options-Menu to save/restore a game session as well.");
    ShellScreens().ShowNewsBoxWithScore("Lifepoints: " + std::to_string(Player[PlayerF::Lives]));
}

} // namespace

void OfferNewChance()
{
    if (PlayerShip[Ship::InPlay] != 0) return;
    Player[PlayerF::Lives] = SatSub(Player[PlayerF::Lives], 1);  // a damaged save may hold any count
    if (Player[PlayerF::Lives] <= 0) return;

    TellOfNewChance();
    PlayerShip[Ship::InPlay] = 1;
    PlayerShip[Ship::Shields] = GetShipMaxShields(PlayerShip[Ship::ShipClass], PlayerSide);
    // The ship is back in space where it was lost: no day of the flight is left to run.
    TravelScreens().EndRunningFlight();
    DrawSystemView(1, PlayerShip[Ship::System]);
}

void ShowMissionFailed()
{
    TradeScreens().HideMissionStatusWindow();
    ActiveMission[Mission::Present] = 0;
    ShellScreens().ShowPictureMessage("GeneralMissionPic.jpg", "Mission failed...!",
                                      "You were not able to complete this mission successfully.");
}

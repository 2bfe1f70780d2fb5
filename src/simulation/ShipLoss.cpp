#include "simulation/ShipLoss.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/MessageBoxScreens.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "travel/FlyTo.h"
#include "travel/TravelRedraw.h"

#include <string>

namespace {

void TellOfNewChance()
{
    FMessage8->Interface3->SetPicture("ghostshipr.jpg");
    FMessage8->Topic->SetCaption("New chance");
    FMessage8->Topic2->SetCaption("What happened? You got killed...");
    FMessage8->LabelText->SetCaption(
        "Even the best fail sometimes. Do not worry, you get a new chance as long as you have enough life points "
        "left. You receive one life point for every campaign ribbon / promotion you receive. Feel free to use the "
        "Save/Load option in the Options-Menu to save/restore a game session as well.");
    FMessage8->RetirementScreen_ScoreText->SetCaption("Lifepoints: " + std::to_string(Player[PlayerF::Lives]));
    FMessage8->RetirementScreen_Line->Show();
    FMessage8->RetirementScreen_ScoreText->Show();
    FMessage8->ShowModal();
    FMessage8->RetirementScreen_Line->Hide();
    FMessage8->RetirementScreen_ScoreText->Hide();
}

// The ship is back in space where it was lost: no day of the flight is left to run.
void EndRunningFlight()
{
    if (Form4 == nullptr) return;
    if (!Form4->Timer1->Enabled() && !Form4->Visible() && Form4->Timer1->Tag <= 0) return;
    Form4->Timer1->SetEnabled(false);
    Form4->Timer1->Tag = 0;
    FlyToCloseAllowed = 1;
    Form4->Close();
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
    EndRunningFlight();
    DrawSystemView(1, PlayerShip[Ship::System]);
}

void ShowMissionFailed()
{
    if (Form40 != nullptr) Form40->Hide();
    ActiveMission[Mission::Present] = 0;
    FMessage1->Image1->SetPicture("GeneralMissionPic.jpg");
    FMessage1->Topic->SetCaption("Mission failed...!");
    FMessage1->LabelText->SetCaption("You were not able to complete this mission successfully.");
    FMessage1->ShowModal();
}

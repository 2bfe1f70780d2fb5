#include "ships/GovernorConversation.h"

#include "audio/Sound.h"
#include "shell/MessageBoxes.h"
#include "ships/GovernorDealings.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <string>

bool GovernorRefusesByRace()
{
    const int32_t system = PlayerShip[Ship::System], race = Player[PlayerF::Race];
    const int32_t owner = StarSystems[system][Sys::Owner];
    if (owner == race || owner == Fac::OwnFaction) return false;
    ShowPictureMessage(GovernorPortrait(system, PlayerShip[Ship::Location]), "No negotiations",
                       std::string("The governor puts it in very clear words that he does not negotiate with ") +
                           (race == Fac::Federation ? "\"hairless apes\"" : "\"furballs\"") +
                           " and if there is not anything else you should be better on your way.");
    return true;
}

void TalkToGovernor()
{
    PlayButtonSound();
    if (GovernorRefusesByRace()) return;
    ShowInformation("Small talk", "You chat with the governor about the weather and the latest news.");
}

/*
 * Starts a game from a plain struct of choices: the old state is cleared before anything is
 * stored, and the start ship class is derived from profession and faction before the campaign
 * set-up reads it.
 */
#include "simulation/NewCaptain.h"

#include "simulation/NewGameSetup.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "travel/TravelScreenService.h"

DataFileStatus StartNewGameHeadless(const CaptainChoices& choices)
{
    ClearGameState();
    HideTravelPanels();
    Player[PlayerF::Faction] = choices.faction;
    Player[PlayerF::Portrait] = choices.portrait;
    Player[PlayerF::Gender] = choices.gender;
    PlayerName = choices.name;
    Player[PlayerF::Profession] = choices.profession;
    StartShipClass = GetStartShipClass(choices.profession, choices.faction);
    Player[PlayerF::BackgroundStory] = choices.story;
    return SetupOstrandCampaign();
}

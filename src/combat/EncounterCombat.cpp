// The one encounter sequence that every fight outside a combat screen runs through.
#include "combat/CombatScreenService.h"

#include "audio/SoundService.h"
#include "combat/CombatSetup.h"
#include "shell/MessageBoxService.h"
#include "state/Variables.h"
#include "travel/TravelScreenService.h"

void AnnounceEncounter(const EncounterAnnouncement& a)
{
    PlayEncounterSound();
    if (a.box == EncounterAnnouncement::Box::Encounter)
        ShellScreens().ShowEncounterMessage(a.picture, a.topic, a.shipLine, a.text);
    else
        ShellScreens().ShowPictureMessage(a.picture, a.topic, a.text);
}

void PrepareCombatScreen()
{
    OpenCombat();
    CombatScreens().RefreshCombatScreen();
}

void FightEncounterOnScreens(const EncounterAnnouncement& announcement)
{
    AnnounceEncounter(announcement);
    PrepareCombatScreen();
    if (announcement.travelScreenMakesWay) TravelScreens().HideForFight();
    CombatScreens().ShowCombatScreen();
    // "Quit game?" answered yes on the combat screen: the travel screen has closed for good.
    if (GameEnded == 0 && announcement.travelScreenMakesWay) TravelScreens().ShowAfterFight();
}

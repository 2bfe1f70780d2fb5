// The one encounter sequence that every fight outside a combat screen runs through.
#include "combat/CombatScreenService.h"
#include "combat/EncounterStandIn.h"

#include "audio/SoundService.h"
#include "combat/CombatSetup.h"
#include "shell/MessageBoxService.h"
#include "state/Variables.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <utility>

namespace {

EncounterFight standIn;

} // namespace

void AnnounceEncounter(const EncounterAnnouncement& a)
{
    PlayEncounterSound();
    if (a.box == EncounterAnnouncement::Box::Encounter)
        ShowEncounterMessage(a.picture, a.topic, a.shipLine, a.text);
    else
        ShowPictureMessage(a.picture, a.topic, a.text);
}

void PrepareCombatScreen()
{
    // The floating mission window would cover the fight and, disabled by it, keep its place.
    HideMissionStatusWindow();
    OpenCombat();
    RefreshCombatScreen();
}

void ReplaceEncounterCombat(EncounterFight fight) { standIn = std::move(fight); }

void RunEncounterCombat(const EncounterAnnouncement& announcement)
{
    if (standIn) {
        standIn(announcement);
        return;
    }
    AnnounceEncounter(announcement);
    PrepareCombatScreen();
    HideTravelScreenForFight();
    ShowCombatScreen();
    // "Quit game?" answered yes on the combat screen: the travel screen has closed for good.
    if (GameEnded == 0) ShowTravelScreenAfterFight();
}

/*
 * Switches the mode for the visually impaired on and off and then brings the labels of the screens
 * into line. The mode flag and the two message intervals are shared variables, written before the
 * label updaters run.
 */
#include "shell/Screen_BlindModeLabels.h"

#include "combat/CombatScreenService.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_SelectRace.h"
#include "ships/Screen_ShipDealers.h"
#include "state/Variables.h"
#include "travel/TravelScreenService.h"

// The updaters are not told the new mode, so BlindMode has to be written before this call.
void ApplyBlindModeChange()
{
    TravelScreens().UpdateTravelBlindLabels();
    CombatScreens().UpdateCombatBlindLabels();
    CombatScreens().RefreshTargetShipAbilities();
    UpdateSkillTreeBlindLabels();
    UpdateFactionBlindLabels();
    UpdateShipPurchaseBlindLabels();
    UpdateEquipmentBlindLabels();
}

void SwitchBlindModeOff()
{
    PlayerMessageInterval = DefaultMessageInterval;
    EnemyMessageInterval = DefaultMessageInterval;
    BlindMode = 0;
    ShellScreens().ShowInformation("Compatibility mode",
                                   "The compatibility mode for the blind and visually impaired has been turned off.");
    ApplyBlindModeChange();
}

void ToggleBlindMode()
{
    if (BlindMode == 1) {
        SwitchBlindModeOff();
        return;
    }
    // A refusal returns before anything is written, so the flag, the intervals and the labels stay
    // as they were.
    if (!ShellScreens().AskYesNo(
            "Compatibility mode",
            "This game offers a compatibility mode for the blind and visually impaired. It will add additional "
            "text and help to the interface. Not recommended for the general user. Do you wish to turn this "
            "mode on?"))
        return;
    PlayerMessageInterval = BlindMessageInterval;
    EnemyMessageInterval = BlindMessageInterval;
    BlindMode = 1;
    ApplyBlindModeChange();
}

/*
 * Turns the blind mode off: both message intervals go back to their default and the flag is
 * cleared before the player is told, and the travel and faction labels are refreshed last.
 */
#include "shell/BlindModeLabels.h"

#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/MessageBoxes.h"
#include "shell/Select_Race.h"
#include "state/Variables.h"
#include "travel/TravelRedraw.h"

void ApplyBlindModeChange()
{
    UpdateTravelBlindLabels();
    UpdateFactionBlindLabels();
}

void SwitchBlindModeOff()
{
    PlayerMessageInterval = DefaultMessageInterval;
    EnemyMessageInterval = DefaultMessageInterval;
    BlindMode = 0;
    ShowInformation("Compatibility mode", "The compatibility mode for the blind and visually impaired has been turned off.");
    ApplyBlindModeChange();
}

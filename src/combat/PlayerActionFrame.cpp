/*
 * Gives the player's action handlers their common steps, which they chain as refuse, pay, act and
 * use up. Payment checks and takes the points in one call, so it has to be a handler's last test
 * before it acts.
 */
#include "combat/PlayerActionFrame.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "shell/MessageBoxService.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

void RefusePlayerAction(const std::string& topic, const std::string& reason, const std::string& logPrefix)
{
    ShellScreens().ShowInformation(topic, reason);
    LogPlayerLine(logPrefix + reason);
}

void RefuseAlreadyActive(const std::string& logPrefix)
{
    RefusePlayerAction("N/A",
                       "This ability is already active and cannot be activated twice. You can see the active "
                       "abilities at the top left corner of your screen.",
                       logPrefix);
}

void ShowNotEnoughAp()
{
    ShellScreens().ShowInformation(
        "Not enough AP!",
        "In this game every combat action uses up action-points (AP). For this action you do not have "
        "enough AP left. Your AP is displayed as a progress bar at the left bottom of the screen above "
        "your shields.");
}

bool PayPlayerActionPoints(int32_t cost)
{
    // A cost equal to the points is covered: 3 of 3 leaves 0. A refusal takes nothing.
    if (cost > PlayerShip[Ship::ActionPoints]) {
        ShowNotEnoughAp();
        return false;
    }
    // The display is not redrawn here; ResolvePlayerAction does that after the action.
    PlayerShip[Ship::ActionPoints] -= cost;
    return true;
}

void ConsumePlayerEffect(int32_t skill)
{
    PlayerCombatSide().RemoveEffect(skill);
    CombatScreens().UpdateActiveEffectIcons();
}

void ConsumeEnemyEffect(int32_t skill)
{
    EnemyCombatSide().RemoveEffect(skill);
    CombatScreens().UpdateActiveEffectIcons();
}

void ShowOwnShipMessage(const std::string& topic, const std::string& text)
{
    ShellScreens().ShowPictureMessage(PlayerCombatSide().ScenePicture(), topic, text);
}

void LeaveCombat()
{
    // Set before the screen closes, so that anything the closing runs already finds the mark.
    PlayerLeftCombat = 1;
    CloseCombatScreen();
}

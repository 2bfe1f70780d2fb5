/*
 * Caps the player's stored action points before redrawing their gauge, and judges from the combat
 * state, without changing it, whether the fight is over.
 */
#include "combat/TurnRules.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

void UpdatePlayerActionPoints()
{
    PlayerShip[Ship::ActionPoints] = std::min(PlayerShip[Ship::ActionPoints], MaxActionPoints);
    CombatScreens().UpdateActionPointDisplay();
}

bool CombatDecided()
{
    // A negative InPlay counts as out of play too.
    return PlayerShip[Ship::InPlay] <= 0 || EnemyShip[Ship::InPlay] <= 0 || EnemyEscapePending != 0 ||
           EnemyEscaped != 0 || PlayerLeftCombat != 0;
}

/*
 * Charges the enemy ship for its actions; the waiting version builds on the plain one and adds the
 * wait only after the payment succeeded.
 */
#include "combat/EnemyActionFrame.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

bool PayEnemyActionWithoutWaiting(int32_t cost)
{
    if (EnemyShip[Ship::ActionPoints] < cost) return false;
    EnemyShip[Ship::ActionPoints] -= cost;
    CombatScreens().StartEnemyMessageTimer();
    return true;
}

bool PayEnemyAction(int32_t cost)
{
    if (!PayEnemyActionWithoutWaiting(cost)) return false;
    EnemyShip[Ship::EnemyWaitingForTimer] = 1;
    return true;
}

// With chance 50 a draw of 48 passes and 49 fails, since one is added before the strict
// comparison.
bool RollBelow(int32_t chance) { return Random(100) + 1 < chance; }

void PostEnemyMessageAsPlayerLine(const std::string& topic, const std::string& text, const std::string& logPrefix)
{
    LogPlayerLine(logPrefix + text);
    CombatScreens().ShowEnemyMessage(topic, text);
}

/*
 * Forwards the enemy ability pick to a replaceable function; null restores the target-ship panel's
 * pick.
 */
#include "combat/EnemyAbilityPickService.h"

#include "combat/Screen_TargetShip.h"

namespace {

int32_t (*currentPick)() = PickOnTargetShipPanel;

} // namespace

int32_t PickEnemyAbility() { return currentPick(); }

void ReplaceEnemyAbilityPick(int32_t (*pick)()) { currentPick = pick ? pick : PickOnTargetShipPanel; }

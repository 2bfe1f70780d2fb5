/*
 * Builds the fight from a fixed random seed through the combat set-up calls, then adds effects, a
 * volley and a message on top.
 */
#include "CombatScene.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "headless/HeadlessCombat.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

namespace {
constexpr int32_t Patton = 9;
} // namespace

void SetUpCombatInItsMiddle()
{
    SeedRandom(3);
    ReadyPlayerShipForCombat(Patton);
    StartShipCombat(Patton, 1, EnemyKind::Military, 0);
    AddPlayerEffect(Skill::Evading);
    AddEnemyEffect(Skill::Taunt);
    // Written straight into the records, after the set-up calls so that these values stand: impact
    // in two turns, reinforcements in three.
    PlayerMissile[Missile::Flying] = 1;
    PlayerMissile[Missile::TurnsToImpact] = 2;
    PlayerShip[Ship::ReinforcementCountdown] = 3;
    CombatScreens().ShowPlayerMessage("Hit!", "Your shots hit the enemy shields for 60 pts.");
}

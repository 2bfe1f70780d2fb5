#include "combat/CombatSetup.h"

#include "combat/EffectSlots.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

void StartShipCombat(int32_t enemyShipType, int32_t faction, int32_t enemyKind, int32_t /*level*/)
{
    for (int32_t* bar : {SkillBar, PlayerCooldowns, EnemySkillBar, EnemyCooldowns})
        std::fill(bar, bar + BarSlots, 0);
    ClearAllEffects();
    PlayerMissile.fill(0);
    EnemyMissile.fill(0);
    EnemyShip.fill(0);
    CombatTurn = 0;
    EnemyEscapePending = 0;

    EnemyShip[Ship::InPlay] = 1;
    EnemyShip[Ship::ShipClass] = enemyShipType;
    EnemyShip[Ship::EnemyKind] = enemyKind;
    EnemyShip[Ship::Faction] = faction;
    EnemyShip[Ship::Shields] = GetShipMaxShields(enemyShipType, EnemySide);
    EnemyShip[Ship::ActionPoints] = GetShipClassValue(enemyShipType, ShipAttr::ActionPoints);
    EnemyShip[Ship::ReinforcementCountdown] = -1;
}

void EmptyCombatHook() {}

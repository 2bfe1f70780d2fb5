#include "combat/EnemyActions.h"

#include "combat/CombatMessages.h"
#include "combat/CombatScreens.h"
#include "combat/GunFire.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

void ResolveEnemyAction(int32_t skill)
{
    if (skill != Skill::FireGuns) return;
    const int32_t damage = FireClassGuns(EnemyShip, PlayerShip, GetEnemySkillApCost(Skill::FireGuns));
    if (damage < 0) return;
    if (damage == 0) {
        PostEnemyMessage("Enemy missed!", "The enemy's shots miss your ship.", "Firing guns - ");
    } else {
        UpdateShieldBars();
        PostEnemyMessage("Enemy hit!", "The enemy's shots hit your shields for " + std::to_string(damage) + " pts.",
                         "Firing guns - ");
    }
    EnemyShip[Ship::EnemyWaitingForTimer] = 1;
}

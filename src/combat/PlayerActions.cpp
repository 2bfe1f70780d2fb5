#include "combat/PlayerActions.h"

#include "combat/CombatMessages.h"
#include "combat/CombatOutcome.h"
#include "combat/CombatScreens.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/GunFire.h"
#include "combat/PlayerTurn.h"
#include "combat/TurnRules.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

namespace {

void FireGuns()
{
    const int32_t damage = FireClassGuns(PlayerShip, EnemyShip, GetPlayerSkillApCost(Skill::FireGuns));
    if (damage < 0) return;
    if (damage == 0) {
        PostPlayerMessage("Missed!", "Your shots miss the enemy ship.", "Firing guns - ");
        return;
    }
    UpdateShieldBars();
    PostPlayerMessage("Hit!", "Your shots hit the enemy shields for " + std::to_string(damage) + " pts.",
                      "Firing guns - ");
}

bool TurnEndsByItself()
{
    const int32_t ap = PlayerShip[Ship::ActionPoints];
    return AutoEndTurn == 1 && ap <= 0 && ap != NotPlayersTurn && !CombatDecided() &&
           FindPlayerEffect(Skill::Precognition) == 0;
}

} // namespace

void ResolvePlayerAction(int32_t skill)
{
    if (skill == Skill::FireGuns) FireGuns();
    UpdatePlayerActionPoints();
    ResolveCombatEnd();
    if (TurnEndsByItself()) EndPlayerTurn();
}

#include "combat/SceneEvents.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/TurnRules.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/ShipRecord.h"

namespace {

// The event acts on the ships only while CombatTurn is below this.
constexpr int32_t OpeningTurns = 2;
constexpr int32_t DroppedShields = 10;
constexpr int32_t AmbushArrivesIn = 1;

// The player learns the event's skill; it stands in slot 12 of the player's bar, and of the
// enemy's when both sides may use it.
void GrantEventSkill(int32_t skill, bool enemyToo)
{
    PlayerCombatSkills[skill] = 1;
    SkillBar[BarSlot::EventSkill] = skill;
    if (enemyToo) EnemySkillBar[BarSlot::EventSkill] = skill;
}

} // namespace

void ApplySceneEventEffects()
{
    if (CombatEvent[CombatEv::InForce] <= 0) return;
    const bool opening = CombatTurn < OpeningTurns;
    switch (CombatEvent[CombatEv::Type]) {
    case CombatEventType::LongRange: GrantEventSkill(Skill::CloseDistance, true); break;
    case CombatEventType::CloseQuarters: GrantEventSkill(Skill::BreakOut, true); break;
    case CombatEventType::SpaceNebula: GrantEventSkill(Skill::HideInNebula, true); break;
    case CombatEventType::SunEruptions: GrantEventSkill(Skill::Arithmetics, true); break;
    case CombatEventType::Traitor: GrantEventSkill(Skill::Security, false); break;
    case CombatEventType::ShieldDrop:
        if (!opening) break;
        EnemyShip[Ship::Shields] = DroppedShields;
        CombatScreens().UpdateShieldBars();
        break;
    case CombatEventType::Advantage:
        if (!opening) break;
        EnemyShip[Ship::Shields] /= 2;
        CombatScreens().UpdateShieldBars();
        break;
    case CombatEventType::Ambush:
        if (!opening) break;
        // Called again at the start of turn 1, when the ambush has already come: it comes once.
        if (FindEnemyEffect(Skill::Reinforcements) == 0) EnemyShip[Ship::ReinforcementCountdown] = AmbushArrivesIn;
        GrantEventSkill(Skill::Retreat, false);
        break;
    case CombatEventType::SpaceTimeDisturbance:
        if (!opening) break;
        LogPlayerLine("Space/Time disturbance - You receive additional action points (AP).");
        PlayerShip[Ship::ActionPoints] += 2;
        PlayerShip[Ship::ManyActionPoints] = 1;
        UpdatePlayerActionPoints();
        break;
    default: break;
    }
}

/*
 * Carries out one enemy skill and then settles its place on the enemy's bar. ResolveEnemyAction
 * notes the action points, hands the skill to the function responsible for it and compares the
 * points afterwards, because the actions return no result: unchanged points on a skill with a cost
 * mean a refusal. That fixes the order of the steps, with the panels mirrored last.
 */
#include "combat/EnemyActions.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EnemyActivations.h"
#include "combat/EnemyEscapes.h"
#include "combat/EnemyGunAttacks.h"
#include "combat/EnemyMissileActions.h"
#include "combat/EnemyStunAttacks.h"
#include "combat/EnemySupportActions.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

// The three family tests come before the switch, so a skill claimed by one of them does not reach
// the cases; a skill nobody claims does nothing.
void Perform(int32_t skill)
{
    if (IsEnemyGunAttack(skill)) return EnemyGunAttack(skill);
    if (IsEnemyActivation(skill)) return EnemyActivation(skill);
    if (IsEnemySupportAction(skill)) return EnemySupportAction(skill);
    switch (skill) {
    case Skill::FireMissiles: EnemyFireMissiles(); break;
    case Skill::Ecm: EnemyEcm(); break;
    case Skill::Emp:
    case Skill::Emp2: EnemyEmp(skill); break;
    case Skill::Ramming:
    case Skill::Ramming2: EnemyRamming(skill); break;
    case Skill::LaunchInterceptor: EnemyLaunchInterceptor(); break;
    case Skill::Flee:
    case Skill::Cloak:
    case Skill::HideInNebula: EnemyEscape(skill); break;
    case Skill::CloseDistance:
    case Skill::BreakOut: EnemyEndRangeEvent(skill); break;
    case Skill::Arithmetics: EnemyArithmetics(); break;
    default: break;
    }
}

// The lowest bar slot holding the skill; 0 when none.
int32_t LowestBarSlot(int32_t skill)
{
    for (int32_t slot = 1; slot <= BarSlot::Last; ++slot)
        if (EnemySkillBar[slot] == skill) return slot;
    return 0;
}

// A drawn skill that was used, or that costs nothing, leaves the bar and the later drawn skills
// move up, unless "Precognition" is in force: then the action points come back and the skill stays.
void ConsumeFromBar(int32_t skill, int32_t actionPointsBefore)
{
    const int32_t slot = LowestBarSlot(skill);
    if (slot < BarSlot::FirstRandom || slot > BarSlot::LastRandom) return;
    // A free skill leaves the points unchanged even when it is used, so it goes on to the steps
    // below whether or not it was carried out.
    if (EnemyShip[Ship::ActionPoints] == actionPointsBefore && GetEnemySkillApCost(skill) != 0) return;
    const CombatSide& enemy = EnemyCombatSide();
    // Precognition is already in force when its own activation gets here; without the exception it
    // would use itself up at once.
    if (enemy.HasEffect(Skill::Precognition) && skill != Skill::Precognition) {
        EnemyShip[Ship::ActionPoints] = actionPointsBefore;
        enemy.RemoveEffect(Skill::Precognition);
        if (skill == Skill::ShipSpecial) EnemyShip[Ship::SpecialCooldown] = 0;
        CombatScreens().UpdateActiveEffectIcons();
        CombatScreens().UpdateActionPointDisplay();
        return;
    }
    // Drawn skills A, B, C with B used become A, C, and the last drawn slot is set to 0.
    std::copy(EnemySkillBar + slot + 1, EnemySkillBar + BarSlot::LastRandom + 1, EnemySkillBar + slot);
    EnemySkillBar[BarSlot::LastRandom] = 0;
    CombatScreens().UpdateAbilityBar();
}

} // namespace

void ResolveEnemyAction(int32_t skill)
{
    const int32_t actionPointsBefore = EnemyShip[Ship::ActionPoints];
    Perform(skill);
    ConsumeFromBar(skill, actionPointsBefore);
    CombatScreens().MirrorCombatPanels();
}

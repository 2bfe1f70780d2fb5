/*
 * Takes one skill chosen by the player through a whole action. Dispatch hands it to the handler of
 * its family, and the same follow-up then runs whether the handler acted or refused, since
 * handlers report nothing back. They work through shared state instead: the points left and the
 * decided combat tell whether the enemy's turn follows.
 */
#include "combat/PlayerActions.h"

#include "combat/CombatOutcome.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerSkillFamilies.h"
#include "combat/PlayerTurn.h"
#include "combat/TurnRules.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

namespace {

// Sorts skills by handler only; costs and conditions are the handler's business. A skill without a
// case falls to the default and does nothing, though the follow-up still runs.
void Dispatch(int32_t skill)
{
    switch (skill) {
    case Skill::FireGuns: case Skill::FocusBeam: case Skill::Scattergun: case Skill::Exploit:
    case Skill::Exploit2: case Skill::FocusBeam2:
        ResolveGunAttack(skill);
        break;
    case Skill::FireMissiles: case Skill::Ecm: case Skill::LaunchBombers: case Skill::LaunchInterceptor:
    case Skill::LaunchEscorts: case Skill::Refueling:
        ResolveMissileAction(skill);
        break;
    case Skill::TargetLock: case Skill::Discipline: case Skill::Manouvers: case Skill::DoubleSpeed:
    case Skill::Taunt: case Skill::TractorBeam: case Skill::EvilTaunt: case Skill::Emp: case Skill::Mark:
    case Skill::EmpResistance: case Skill::FocusedShield: case Skill::FocusedShield2:
    case Skill::ReflectionShield: case Skill::ReflectionShield2: case Skill::Evading: case Skill::SosBuoy:
    case Skill::RadioJammer: case Skill::Emp2: case Skill::Ace: case Skill::AceOfAces:
    case Skill::EcmProtection: case Skill::Precognition: case Skill::Veteran: case Skill::EnergyCage:
    case Skill::EnergyCage2: case Skill::EnergyFlux: case Skill::Invulnerability: case Skill::BreakManouver:
    case Skill::Immelmann: case Skill::EcmReconfigure: case Skill::EmpHardening: case Skill::EcmReconfigure2:
    case Skill::EmpHardening2: case Skill::Sharpshooter:
        ResolveEffectSkill(skill);
        break;
    case Skill::Recharge: case Skill::Disturb: case Skill::ShieldBoost: case Skill::Channeling:
    case Skill::Calmness: case Skill::Disturb2: case Skill::Duelist: case Skill::Luck:
    case Skill::ShieldReconfigure: case Skill::Audacity: case Skill::Luck2: case Skill::ShieldReconfigure2:
    case Skill::Audacity2: case Skill::Topgun:
        ResolveShieldAndBarSkill(skill);
        break;
    case Skill::Flee: case Skill::Cloak: case Skill::HitAndRun: case Skill::CargoDrop: case Skill::Robbery:
    case Skill::CloseDistance: case Skill::BreakOut: case Skill::HideInNebula: case Skill::Arithmetics:
    case Skill::Retreat: case Skill::Security:
        ResolveEscapeOrEventSkill(skill);
        break;
    case Skill::Ramming: case Skill::Ramming2:
        ResolveRamming(skill);
        break;
    case Skill::ShortCircuit: case Skill::BoardingShip:
        ResolveBoarding(skill);
        break;
    case Skill::ShipSpecial:
        ResolveShipSpecialAbility();
        break;
    default:
        break;
    }
}

// Once the combat is decided (an escape, a capture) its screen is closing: no enemy turn follows.
bool TurnEndsByItself()
{
    // The field can also hold NotPlayersTurn, which must not be mistaken for points that have been
    // used up.
    const int32_t ap = PlayerShip[Ship::ActionPoints];
    return AutoEndTurn == 1 && ap <= 0 && ap != NotPlayersTurn && !CombatDecided() &&
           FindPlayerEffect(Skill::Precognition) == 0;
}

} // namespace

void ResolvePlayerAction(int32_t skill)
{
    Dispatch(skill);
    UpdatePlayerActionPoints();
    // Has to come before the test below, which asks CombatDecided and would otherwise hand a
    // finished combat to the enemy.
    ResolveCombatEnd();
    if (TurnEndsByItself()) EndPlayerTurn();
    // Last, so that the panels also take in what EndPlayerTurn has changed.
    CombatScreens().MirrorCombatPanels();
}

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

void Dispatch(int32_t skill)
{
    switch (skill) {
    case 1: case 4: case 5: case 15: case 17: case 34:
        ResolveGunAttack(skill);
        break;
    case 2: case 3: case 82: case 83: case 84: case 85:
        ResolveMissileAction(skill);
        break;
    case 6: case 7: case 8: case 9: case 10: case 12: case 13: case 16: case 20: case 21: case 22: case 23:
    case 24: case 25: case 26: case 31: case 32: case 33: case 38: case 39: case 41: case 45: case 48: case 51:
    case 52: case 53: case 54: case 55: case 56: case 58: case 71: case 73: case 76: case 81:
        ResolveEffectSkill(skill);
        break;
    case 18: case 19: case 27: case 28: case 29: case 35: case 44: case 57: case 59: case 70: case 72: case 74:
    case 75: case 80:
        ResolveShieldAndBarSkill(skill);
        break;
    case 11: case 14: case 40: case 42: case 43: case 60: case 61: case 62: case 63: case 64: case 65:
        ResolveEscapeOrEventSkill(skill);
        break;
    case 46: case 47:
        ResolveRamming(skill);
        break;
    case 49: case 50:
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
    const int32_t ap = PlayerShip[Ship::ActionPoints];
    return AutoEndTurn == 1 && ap <= 0 && ap != NotPlayersTurn && !CombatDecided() &&
           FindPlayerEffect(Skill::Precognition) == 0;
}

} // namespace

void ResolvePlayerAction(int32_t skill)
{
    Dispatch(skill);
    UpdatePlayerActionPoints();
    ResolveCombatEnd();
    if (TurnEndsByItself()) EndPlayerTurn();
    MirrorCombatPanels();
}

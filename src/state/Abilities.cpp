#include "state/Abilities.h"

#include "state/Variables.h"

bool PlayerHasAbility(int ability)
{
    return ability > 0 && ability < AbilitySlots && PlayerAbilities[ability] > 0;
}

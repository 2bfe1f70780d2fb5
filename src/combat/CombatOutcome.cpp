#include "combat/CombatOutcome.h"

#include "combat/CombatScreens.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

void ResolveCombatEnd()
{
    if (PlayerShip[Ship::InPlay] <= 0 || EnemyShip[Ship::InPlay] <= 0) return;
    if (EnemyShip[Ship::Shields] <= 0)
        EnemyShip[Ship::InPlay] = 0;
    else if (PlayerShip[Ship::Shields] <= 0)
        PlayerShip[Ship::InPlay] = 0;
    else
        return;
    CloseCombatScreen();
}

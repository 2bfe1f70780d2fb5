/*
 * Fires on class values alone, without regard to gun type or active effects, and deals either full
 * damage or none.
 */
#include "combat/GunFire.h"

#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/records/ShipRecord.h"

int32_t FireClassGuns(TDataRow& shooter, TDataRow& target, int32_t cost)
{
    const int32_t shipClass = shooter[Ship::ShipClass];
    const int32_t damage = GetShipClassValue(shipClass, ShipAttr::GunDamage);
    if (damage <= 0 || shooter[Ship::ActionPoints] < cost) return -1;
    // Paid before the roll, so a miss costs the same.
    shooter[Ship::ActionPoints] -= cost;
    if (Random(100) >= GetShipClassValue(shipClass, ShipAttr::GunHitChance)) return 0;
    target[Ship::Shields] -= damage;
    return damage;
}

// The special effect of the gun model that fired: double damage, drained or leeched shields, an
// EMP stun, a missile shot down. Runs once per gun shot of either side, after the damage is known.
#pragma once

#include <cstdint>

// `damage` is the shot's damage on a hit and 0 on a miss (a miss can still set off most
// specials); returns the damage after the special. What fires is written to the combat log only.
int32_t ApplyPlayerGunSpecial(int32_t damage);
// The same for the enemy's guns, which the enemy's "Minigun" silences while in force; ends by
// bringing the large layout's panels up to date.
int32_t ApplyEnemyGunSpecial(int32_t damage);

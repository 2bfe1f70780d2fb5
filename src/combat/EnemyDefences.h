// What the enemy's shields do against the player's gun hit or ramming before it lands: reflection
// shields send part of it back, focused shields take part of it, the anti-phase emitter all of it.
#pragma once

#include <cstdint>

// Returns the damage left of `damage` after the enemy's defences in force, using up the shields
// that acted and telling the player on the enemy's panel; reflected points go off the player's
// shields unless the player's own anti-phase emitter is in force.
int32_t ApplyEnemyDefences(int32_t damage);

// The enemy's attacks that can stun the player's ship: its EMP fire and its rammings.
#pragma once

#include <cstdint>

// "EMP" (16) or "EMP II" (33): a stun on the player's ship for as long as the effect lasts.
void EnemyEmp(int32_t skill);
// "Ramming" (46) or "Ramming II" (47): both ships take the blow; the collision may stun the player.
void EnemyRamming(int32_t skill);

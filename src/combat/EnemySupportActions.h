// The enemy's actions that are neither attacks, activations nor escapes: its action-point and
// shield recharges, the skills that work on the player's effects and bar, its own bar and wings,
// and its ship's special ability.
#pragma once

#include <cstdint>

// True for the skills below; EnemySupportAction carries one out.
bool IsEnemySupportAction(int32_t skill);
void EnemySupportAction(int32_t skill);

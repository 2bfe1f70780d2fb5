// The enemy's activations: the combat skills that put an effect of the enemy in force (target
// lock, shields, manoeuvres, wings and the rest), each paid, announced and recorded in the enemy's
// effect slots.
#pragma once

#include <cstdint>

bool IsEnemyActivation(int32_t skill);
void EnemyActivation(int32_t skill);

// The actions of the enemy ship in a ship combat.
#pragma once

#include <cstdint>

// Performs one combat skill of the enemy when its action points cover it and its prerequisites
// hold: pays the points, applies the effect, posts the enemy's message and makes the enemy's turn
// wait for that message (EnemyShip field 97 := 1). Otherwise does nothing and posts nothing. For
// now the guns fire with the class's hit chance and damage; every other skill is refused.
void ResolveEnemyAction(int32_t skill);

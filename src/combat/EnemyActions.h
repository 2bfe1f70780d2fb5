// The actions of the enemy ship in a ship combat.
#pragma once

#include <cstdint>

// Performs one combat skill of the enemy, asked for by the enemy's turn. An action whose own
// conditions hold and whose cost the enemy's action points cover is paid, carried out, shown on the
// enemy's panel and written to the combat log, and makes the enemy's turn wait for the enemy
// message (EnemyShip field 97 := 1); one refused changes nothing. Either way a drawn skill that was
// used (or costs nothing) then leaves the enemy's bar, unless "Precognition" gives its points back.
void ResolveEnemyAction(int32_t skill);

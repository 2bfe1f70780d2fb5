// The player's turn of a ship combat: the actions taken from the skill bar and the end of the turn,
// which hands over to the enemy.
#pragma once

#include <cstdint>

// Performs the skill in `slot` (1..19) of the player's bar, unless it is the enemy's turn, an enemy
// EMP stuns the player or "Audacity" would go beyond the most action points. A performed random
// skill (slots 5..11) leaves the bar; an active "Precognition" makes the action free and is used up.
void UseAbilityInSlot(int32_t slot);

// Ends the player's turn: keeps the action points left, marks the enemy's turn, refills the enemy's
// action points with its per-turn bonuses and starts the enemy's turn. Does nothing during the
// enemy's turn or after the combat is over.
void EndPlayerTurn();

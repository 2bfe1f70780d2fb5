// The start of each new turn of a ship combat, after the enemy's turn: the combat's clock.
#pragma once

// Advances the turn counter, renews both random bars, counts down the cooldowns, reloads and
// effects, refills the player's action points, lets the missiles, reinforcements and the special
// event act, grants the per-turn bonuses of the player's effects and ship special, and decides the
// combat when a side's shields are gone. All in one call, in that order.
void StartNewTurn();

// What the turn routines of a ship combat share: the cap on the player's action points and the
// test that a combat is over.
#pragma once

// Keeps the player's action points at 8 at most and redraws the gauge: the rules call it wherever
// the gauge is redrawn, as the cap belongs to every such redraw.
void UpdatePlayerActionPoints();

// A combat is over once a ship has left play, the enemy has escaped or the player has left the
// fight (an escape, a robbery); the screen is closing and no turn, enemy step or turn start may
// follow.
bool CombatDecided();

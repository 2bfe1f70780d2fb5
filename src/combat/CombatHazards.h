// What acts at the start of a turn besides the missiles: the reinforcements of both sides and the
// hazards of the special event in force.
#pragma once

// Reinforcements in action attack (the player's, then the enemy's), then both countdowns run and
// reinforcements that are due arrive.
void ResolveReinforcements();
// Asteroids or mines, sun eruptions and the traitor, as the event in force has them.
void ResolveEventHazards();

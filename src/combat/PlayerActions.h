// The actions of the player's ship in a ship combat.
#pragma once

#include <cstdint>

// Performs one combat skill (1..85) of the player's ship, handed to its family: pays its action
// points when it is performed and leaves them unchanged when it is refused, reports on the panels,
// in the log and in the boxes. Then, after every action and refusal alike, redraws the gauge,
// decides the combat when a side's shields are gone, with "auto end turn" on ends the turn once the
// action points are spent, and brings the large layout up to date. Ids without an action (0, 30,
// 37, 66..69, 77..79, above 85) only run that tail.
void ResolvePlayerAction(int32_t skill);

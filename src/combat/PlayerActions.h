// The actions of the player's ship in a ship combat.
#pragma once

#include <cstdint>

// Performs one combat skill of the player's ship: pays its action points when it is performed and
// leaves them unchanged when it is refused, posts its messages, then redraws the gauge, decides
// the combat when a side's shields are gone and, with "auto end turn" on, ends the turn once the
// action points are spent. For now the guns fire with the class's hit chance and damage; every
// other skill is refused.
void ResolvePlayerAction(int32_t skill);

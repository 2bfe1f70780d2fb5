// Starting the ship's flights. Each shows the flight window, which lets one game day pass per tick
// of its day timer until the ship arrives, and returns when the window has closed after the
// arrival. A plain service header: the window itself lives in Screen_FlyTo.h.
#pragma once

#include <cstdint>

// A flight from the ship's place to location SelectedLocation of its system (`selection` and
// `system` are what the callers pass; the target is always SelectedLocation). Refused during the
// tutorial's first steps; an under-crewed ship flies only when the player says so.
void StartFlightToLocation(int32_t selection, int32_t system);
// The same to hidden location slot -SelectedLocation.
void StartFlightToSpawn(int32_t selection, int32_t system);
// The days of a jump through a wormhole of this length; the ship is already at the far end.
void StartWormholeJump(int32_t length);

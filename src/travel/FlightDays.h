// How many game days a flight takes: inside a star system to a location or a hidden location, and
// through a wormhole. Every division truncates, as the day counts always have.
#pragma once

#include <cstdint>

// Crewmen, officers and pirates together are fewer than the ship class needs to fly at full speed.
bool ShipUnderCrewed();

// From the ship's place to location `SelectedLocation` of its system (2 to 99 days).
int32_t LocationFlightDays(bool underCrewed);
// From the ship's place to hidden location slot -`SelectedLocation` (at least 2 days, no upper limit).
int32_t SpawnFlightDays(bool underCrewed);
// A jump through a wormhole of this length (2 to 99 days); the crew mix and a tow do not matter.
int32_t WormholeJumpDays(int32_t length);

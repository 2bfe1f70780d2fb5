// The one galaxy the campaign is played in: thirty star systems, their locations and the places
// where hidden space locations show up. A new game writes it into the game-state tables.
#pragma once

inline constexpr int GalaxySystemCount = 30;  // systems 1..30; slots 31..34 stay absent
inline constexpr int GalaxySpawnSlots = 4;     // spawn slots 1..4 of every system

// Writes the star systems, their locations with names and descriptions, and the positions of
// the spawn slots into freshly cleared tables; every other field is left as it is.
void WriteGalaxyData();

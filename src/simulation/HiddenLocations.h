// Hidden space locations: up to four per star system, appearing at random, ageing and expiring,
// and found by flying there: lifepods, treasures, ghost ships, alien artifacts, secret data and the
// home fleet of the player's own faction.
#pragma once

#include <cstdint>

inline constexpr int32_t SpawnDays = 15;
inline constexpr int32_t OwnFleetSpawnDays = 300;

// Puts a new hidden location into a free slot of the system; the slot 1..4, or 0 when none is free.
int32_t AddSpawn(int32_t system);
// Ages and expires every hidden location, keeps the own fleet present and re-creates free slots by
// chance; runs on flight days to a location.
void UpdateSpawns();
// Resolves the hidden location in `slot` of the ship's system; `location` (the same slot as a
// negative location number) is not used. Ends with location 1 selected.
void ExploreSpawn(int32_t slot, int32_t location);

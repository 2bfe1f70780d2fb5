// Fields of the rows `Spawns`[system][slot] (TSpawnRecord): hidden space locations.
#pragma once

namespace Spawn {
inline constexpr int Present = 1;
inline constexpr int DaysLeft = 2;
inline constexpr int Type = 3;
inline constexpr int X = 11;
inline constexpr int Y = 12;

// Types
inline constexpr int Lifepod = 1;
inline constexpr int Treasure = 2;
inline constexpr int GhostShip = 3;
inline constexpr int AlienArtifact = 4;
inline constexpr int OwnFleet = 5;
inline constexpr int SpyData = 20;
inline constexpr int TraitorData = 21;
} // namespace Spawn

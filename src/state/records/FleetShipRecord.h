// Fields of the rows of `PlayerFleet` and `EnemyFleet` (TFleetShipRecord).
#pragma once

namespace FleetShip {
inline constexpr int Present = 1;
inline constexpr int Faction = 2;
inline constexpr int ShipClass = 3;           // 31 an orbital turret
inline constexpr int Shields = 4;
inline constexpr int Role = 5;                // 0..4, picks the blip picture
} // namespace FleetShip

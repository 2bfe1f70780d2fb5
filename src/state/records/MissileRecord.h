// Fields of the rows `PlayerMissile` and `EnemyMissile` (TMissileRecord): a missile volley in flight.
#pragma once

namespace Missile {
inline constexpr int Flying = 1;
inline constexpr int TurnsToImpact = 2;
} // namespace Missile

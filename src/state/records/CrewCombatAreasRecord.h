// Fields 1..4 of the row `CrewCombatAreas`: the four areas of a boarded ship, and their states.
#pragma once

namespace CrewArea {
inline constexpr int First = 1;
inline constexpr int Last = 4;
inline constexpr int Hidden = 0;
inline constexpr int HeldByEnemy = 1;
inline constexpr int NotSelectable = 2;
inline constexpr int Secured = 3;
} // namespace CrewArea

// Fields of the row `CombatEvent`: a combat special event.
#pragma once

namespace CombatEv {
inline constexpr int InForce = 1;
inline constexpr int Type = 2;                // 1..12
} // namespace CombatEv

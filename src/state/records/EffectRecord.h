// Fields of the rows 1..8 of `PlayerEffects` and `EnemyEffects` (TEffectRecord): active combat effects.
#pragma once

namespace Effect {
inline constexpr int Active = 1;
inline constexpr int SkillId = 2;
inline constexpr int TurnsLeft = 3;
} // namespace Effect

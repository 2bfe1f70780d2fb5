// Short layouts of the combat rows: effects, missiles, boarding areas and the special event.
#pragma once

namespace Effect {                            // rows of PlayerEffects and EnemyEffects
inline constexpr int Active = 1;
inline constexpr int SkillId = 2;
inline constexpr int TurnsLeft = 3;
} // namespace Effect

namespace Missile {                           // PlayerMissile and EnemyMissile
inline constexpr int Flying = 1;
inline constexpr int TurnsToImpact = 2;
} // namespace Missile

namespace CrewArea {                          // CrewCombatAreas fields 1..4
inline constexpr int First = 1;
inline constexpr int Last = 4;
inline constexpr int Hidden = 0;
inline constexpr int HeldByEnemy = 1;
inline constexpr int NotSelectable = 2;
inline constexpr int Secured = 3;
} // namespace CrewArea

namespace CombatEv {                          // CombatEvent
inline constexpr int InForce = 1;
inline constexpr int Type = 2;                // 1..12
} // namespace CombatEv

// The start of a ship combat: the combat state of both sides reset and the enemy ship built. For
// now this is the least a fight needs from the rest of the game; the combat itself (skills,
// special events, turns, rewards) replaces it.
#pragma once

#include <cstdint>

// Enemy kinds of a combat (EnemyShip field 7).
namespace EnemyKind {
inline constexpr int32_t Trader = 1;
inline constexpr int32_t Military = 2;
inline constexpr int32_t Pirate = 3;
} // namespace EnemyKind

// Clears the bars, cooldowns, effects and missiles of both sides and the whole enemy row, then
// builds the enemy of class `enemyShipType` for `faction` with its shields and action points.
// `level` (0..2) is the enemy's experience. Shows nothing: the caller shows the combat screen,
// usually through RunEncounterCombat (combat/CombatScreens.h).
void StartShipCombat(int32_t enemyShipType, int32_t faction, int32_t enemyKind, int32_t level);
// Called between the event intro and the first drawing of the combat screen at every combat start.
void EmptyCombatHook();

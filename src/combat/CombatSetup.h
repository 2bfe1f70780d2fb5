// The start of a one-on-one ship combat: the combat state of both sides reset, the player's ship
// readied, the enemy ship built with its crew, equipment, skills and bar, and the special event
// rolled. Shows nothing: the caller shows the combat screen, usually through the encounter
// that CombatDecisionsInForce() fights (combat/CombatScreenService.h).
#pragma once

#include <cstdint>

// Enemy kinds of a combat (EnemyShip field 7).
namespace EnemyKind {
inline constexpr int32_t Trader = 1;
inline constexpr int32_t Military = 2;
inline constexpr int32_t Pirate = 3;
} // namespace EnemyKind

// The radar contact the ship sensors attack while a combat started from them runs; 0 otherwise
// (the sensors set it back when they close). The set-up and the loot read that contact.
extern int32_t AttackedRadarContact;

// Starts a combat against a ship of `enemyShipType` (-1 a starbase) of `faction` and `enemyKind`.
// `level` 0 lets the player's experience choose the enemy's level (1..4); a level up to that one
// is raised to it, a higher one stays (outside 1..4 the enemy gets no class skills or equipment).
void StartShipCombat(int32_t enemyShipType, int32_t faction, int32_t enemyKind, int32_t level);
// The enemy's level for the level argument, as StartShipCombat works it out.
int32_t EnemyCombatLevel(int32_t enemyShipType, int32_t level);
// With a 30 % chance (never against a starbase, the cruise missile or the bases 29..31) a special
// event comes into force; long range also rearms the enemy.
void RollCombatEvent();
// Called between the event intro and the first drawing of the combat screen at every combat start.
void EmptyCombatHook();
// The special event's intro, when one is in force: its narration is drawn here, with or without a
// screen to show it.
void IntroduceCombatEvent();
// What follows the set-up of every combat before its first turn: the event's intro, the empty
// combat hook and the scene's effects.
void OpenCombat();

// For a fight set up by hand (a headless run, a test): makes the player's ship one of `shipClass`
// in play with full shields and the three fixed combat skills learned; the rest of the game state
// stays as it is.
void ReadyPlayerShipForCombat(int32_t shipClass);

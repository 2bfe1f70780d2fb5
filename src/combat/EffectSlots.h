// The effect slots of both sides (PlayerEffects, EnemyEffects rows 1..8) and the searches of the
// skill bars. An effect belongs to the side that brought it into play: an EMP in EnemyEffects
// stuns the player.
#pragma once

#include <cstdint>

// The lowest free slot 1..8; 0 when all are taken.
int32_t FindFreePlayerEffect();
int32_t FindFreeEnemyEffect();
// The lowest active slot holding `skill`; 0 when none.
int32_t FindPlayerEffect(int32_t skill);
int32_t FindEnemyEffect(int32_t skill);
// Records `skill` in the lowest free slot for its duration (a duration of 0 lasts 10 turns; the
// special of a "Missile drop" ship the whole combat). With no free slot nothing is recorded. The
// player's version then redraws the bar and the effect icons; the enemy's callers redraw.
void AddPlayerEffect(int32_t skill);
void AddEnemyEffect(int32_t skill);
// Empties every effect slot of both sides.
void ClearAllEffects();

// The highest bar slot 0..19 holding `skill`; 0 when none (slot 0 is never filled).
int32_t FindPlayerBarSlot(int32_t skill);
int32_t FindEnemyBarSlot(int32_t skill);

// What every action of the enemy ship shares: its cost paid only when the action points cover it,
// the enemy's turn then waiting for the enemy message, and the percentage rolls.
#pragma once

#include <cstdint>
#include <string>

// The highest chance of a gun, ECM or interception roll; only an effect lifts a roll above it.
inline constexpr int32_t RollCap = 90;

// When the enemy's action points cover `cost`: pays it, makes the enemy's turn wait for the
// enemy-message timer (EnemyShip field 97 := 1) and starts that timer. Otherwise false, and nothing
// changes.
bool PayEnemyAction(int32_t cost);
// The same for the few actions after which the enemy's turn goes on at once: the timer still runs,
// to take the message away.
bool PayEnemyActionWithoutWaiting(int32_t cost);
// A percentage roll of the combat rules: Random(100) + 1 below `chance`.
bool RollBelow(int32_t chance);
// The enemy's message, with its log line in the player's colour (the deed is felt on the player's ship).
void PostEnemyMessageAsPlayerLine(const std::string& topic, const std::string& text, const std::string& logPrefix);

// What the player's shields do against an enemy gun hit or ramming before it lands: reflection
// shields send part of it back, focused shields take part of it, the anti-phase emitter all of it.
#pragma once

#include <cstdint>

// How the "Focused shield II" message is headed: the guns' plain volley and the ramming write its
// topic with two blanks.
enum class FocusedShieldTopic { OneBlank, TwoBlanks };

// Returns the damage left of `damage` after the player's defences in force, using up the shields
// that acted and telling the player on the player's panel; reflected points go off the enemy's shields.
int32_t ApplyPlayerDefences(int32_t damage, FocusedShieldTopic topic);

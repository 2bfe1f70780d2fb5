// The enemy's ways out of a fight and out of a special event: fleeing, cloaking, hiding in a
// nebula, closing in on or breaking away from the player, and reckoning the sun's eruptions.
#pragma once

#include <cstdint>

// "Flee" (11), "Cloak" (14) or "Hide in nebula" (62); a success ends the combat.
void EnemyEscape(int32_t skill);
// "Close distance" (60) or "Break out" (61): ends the range event in force from the third turn on.
void EnemyEndRangeEvent(int32_t skill);
// "Arithmetics" (63): the enemy keeps clear of the sun's next eruption.
void EnemyArithmetics();

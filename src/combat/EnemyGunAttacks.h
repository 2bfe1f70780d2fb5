// The enemy's gun attacks: the plain volley and the gun skills, each with the hit chance and damage
// of the enemy's guns and its own changes to them.
#pragma once

#include <cstdint>

// True for "Fire guns", "Focus beam", "Scattergun", "Exploit", "Exploit II" and "Focus beam II".
bool IsEnemyGunAttack(int32_t skill);
void EnemyGunAttack(int32_t skill);

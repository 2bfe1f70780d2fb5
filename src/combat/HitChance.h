// What stands between the gun tables and a shot that counts: the hit chance and damage of either
// side's guns after rank, tutorial, veteran mode, the "Ace" skills, the special event in force and
// the player's crew mix. The two sides are not mirror images: the player is helped by rank,
// tutorial, crew and the "Ace" skills, the enemy held back in general and helped by being the
// smaller ship and by the veteran mode.
#pragma once

#include <cstdint>

// Gun models (ship field 60) whose rules differ.
namespace GunModel {
inline constexpr int32_t Laser = 0;
inline constexpr int32_t TurboLaser = 1;
inline constexpr int32_t Fusion = 2;
inline constexpr int32_t SuperFusion = 5;
inline constexpr int32_t Leech = 6;
inline constexpr int32_t Disruptor = 7;
inline constexpr int32_t Gatling = 8;
inline constexpr int32_t LongRangeLaser = 9;
} // namespace GunModel

// `chance` is the gun's base chance after the attacking action's effect adjustments and the
// targeting computer; the caller caps the result.
int32_t ModifyPlayerHitChance(int32_t chance);
int32_t ModifyEnemyHitChance(int32_t chance);
int32_t ModifyPlayerGunDamage(int32_t damage);
// The enemy's damage is the gun's own.
int32_t ModifyEnemyGunDamage(int32_t damage);

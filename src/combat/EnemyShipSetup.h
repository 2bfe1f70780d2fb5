// The enemy ship of a combat start: its record, equipment and combat skills by level and kind.
// Steps of StartShipCombat, in its order.
#pragma once

#include <cstdint>

// The enemy row: in play, class, AP, kind, faction, crew, shields and cargo space.
void BuildEnemyShipRecord(int32_t enemyShipType, int32_t faction, int32_t enemyKind);
// Guns, missiles, ECM and targeting by size class (only levels 1..4 draw).
void FitEnemyEquipment(int32_t level);
// The class skills of the level and kind, the skills every enemy has and the bomber and carrier
// changes.
void GiveEnemyCombatSkills(int32_t level);
// The set-up's last corrections of the enemy's arms and reinforcements.
void ApplyEnemyFixUps();

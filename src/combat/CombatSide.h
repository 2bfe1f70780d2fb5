// One side of a ship combat as the rules that treat both sides alike see it: its ship row, skills,
// bar, effects and missile volley, and the effect routines of its table.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

struct CombatSide {
    TDataRow& ship;
    int32_t* skills;     // PlayerCombatSkills or EnemyCombatSkills
    int32_t* bar;        // SkillBar or EnemySkillBar
    TDataRow* effects;   // PlayerEffects or EnemyEffects
    TDataRow& missile;
    int32_t shieldSide;  // the side GetShipMaxShields reads
    int32_t (*findEffect)(int32_t skill);
    int32_t (*findFreeEffect)();
    void (*addEffect)(int32_t skill);

    bool HasEffect(int32_t skill) const { return findEffect(skill) > 0; }
    int32_t SizeClass() const;
    // Attribute 17 of the side's class.
    int32_t ShipSpecialOfClass() const;
    // The ship's special ability is in force (effect 36) and is `special`.
    bool SpecialActive(int32_t special) const;
    // The slot of an active effect is freed.
    void RemoveEffect(int32_t skill) const;
    // The picture of the ship in its scene, as the escape messages show it.
    std::string ScenePicture() const;
};

// The combat's special event is `type` and in force.
bool CombatEventInForce(int32_t type);

const CombatSide& PlayerCombatSide();
const CombatSide& EnemyCombatSide();

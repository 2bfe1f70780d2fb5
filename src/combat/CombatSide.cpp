/*
 * Lets one set of rules serve both sides of a combat: each CombatSide bundles references to one
 * side's global tables with that side's effect routines. Its methods read and write those tables
 * directly, so changes show at once everywhere.
 */
#include "combat/CombatSide.h"

#include "combat/EffectSlots.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

int32_t CombatSide::SizeClass() const { return GetShipSizeClass(ship[Ship::ShipClass]); }

int32_t CombatSide::ShipSpecialOfClass() const { return GetShipClassValue(ship[Ship::ShipClass], ShipAttr::Special); }

bool CombatSide::SpecialActive(int32_t special) const
{
    // The effect says only that some special is running; the ship's class tells which one.
    return HasEffect(Skill::ShipSpecial) && ShipSpecialOfClass() == special;
}

void CombatSide::RemoveEffect(int32_t skill) const
{
    // Slot 0 means the effect was not found, and nothing changes.
    if (const int32_t slot = findEffect(skill)) effects[slot][Effect::Active] = 0;
}

std::string CombatSide::ScenePicture() const
{
    return GetFactionShipPicture(ship[Ship::ShipClass], ship[Ship::Faction]) + "_Scene.jpg";
}

const CombatSide& PlayerCombatSide()
{
    // Built once and bound to the tables themselves, so it stays valid across combats.
    static const CombatSide side{PlayerShip,     PlayerCombatSkills,   SkillBar,        PlayerEffects, PlayerMissile,
                                 PlayerSide,     FindPlayerEffect,     FindFreePlayerEffect, AddPlayerEffect};
    return side;
}

const CombatSide& EnemyCombatSide()
{
    static const CombatSide side{EnemyShip,  EnemyCombatSkills, EnemySkillBar,       EnemyEffects, EnemyMissile,
                                 EnemySide,  FindEnemyEffect,   FindFreeEnemyEffect, AddEnemyEffect};
    return side;
}

bool CombatEventInForce(int32_t type)
{
    // The type counts only while the in-force mark is exactly 1.
    return CombatEvent[CombatEv::InForce] == 1 && CombatEvent[CombatEv::Type] == type;
}

/*
 * Stores the running effects of both ships in two tables of the same shape and searches them. One
 * set of helpers works on whichever table it is given, and the public functions choose the side.
 * Slots count from 1 so that 0 can mean nothing found, and a slot is free when its Active field is
 * 0, whatever else it still holds.
 */
#include "combat/EffectSlots.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

namespace {

constexpr int32_t FirstEffectSlot = 1;
// What a skill whose table gives no duration lasts ("Flee").
constexpr int32_t UntabledDuration = 10;
constexpr int32_t WholeCombat = 10000;

int32_t FindFree(const TDataRow* effects)
{
    for (int32_t slot = FirstEffectSlot; slot <= LastEffectSlot; ++slot)
        if (effects[slot][Effect::Active] == 0) return slot;
    return 0;
}

int32_t Find(const TDataRow* effects, int32_t skill)
{
    // Both fields are tested because ending an effect may clear only Active and leave the old
    // skill number behind.
    for (int32_t slot = FirstEffectSlot; slot <= LastEffectSlot; ++slot)
        if (effects[slot][Effect::Active] == 1 && effects[slot][Effect::SkillId] == skill) return slot;
    return 0;
}

// Records the effect; false when every slot is taken.
bool Add(TDataRow* effects, const TDataRow& ship, int32_t skill)
{
    const int32_t slot = FindFree(effects);
    if (slot == 0) return false;
    int32_t turns = GetCombatSkillDuration(skill);
    if (skill == Skill::ShipSpecial &&
        GetShipClassValue(ship[Ship::ShipClass], ShipAttr::Special) == ShipSpecial::MissileDrop)
        turns = WholeCombat;
    // Comes after the missile-drop case, so the fallback reaches only skills still at 0: a
    // duration of 3 stays 3, one of 0 becomes 10.
    if (turns == 0) turns = UntabledDuration;
    effects[slot][Effect::Active] = 1;
    effects[slot][Effect::SkillId] = skill;
    effects[slot][Effect::TurnsLeft] = turns;
    return true;
}

int32_t FindOnBar(const int32_t* bar, int32_t skill)
{
    int32_t found = 0;
    // The loop runs on after a match, so a skill in slots 5 and 9 gives 9.
    for (int32_t slot = 0; slot <= BarSlot::Last; ++slot)
        if (bar[slot] == skill) found = slot;
    return found;
}

} // namespace

int32_t FindFreePlayerEffect() { return FindFree(PlayerEffects); }
int32_t FindFreeEnemyEffect() { return FindFree(EnemyEffects); }
int32_t FindPlayerEffect(int32_t skill) { return Find(PlayerEffects, skill); }
int32_t FindEnemyEffect(int32_t skill) { return Find(EnemyEffects, skill); }

void AddPlayerEffect(int32_t skill)
{
    if (!Add(PlayerEffects, PlayerShip, skill)) return;
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateActiveEffectIcons();
}

void AddEnemyEffect(int32_t skill) { Add(EnemyEffects, EnemyShip, skill); }

void ClearAllEffects()
{
    // Starts at 0, unlike the searches, so row 0 is zeroed as well.
    for (int32_t slot = 0; slot <= LastEffectSlot; ++slot) {
        PlayerEffects[slot].fill(0);
        EnemyEffects[slot].fill(0);
    }
}

int32_t FindPlayerBarSlot(int32_t skill) { return FindOnBar(SkillBar, skill); }
int32_t FindEnemyBarSlot(int32_t skill) { return FindOnBar(EnemySkillBar, skill); }

/*
 * Turns one gun skill into a volley against the player: a table row says how the skill bends cost,
 * hit chance and damage, and EnemyGunAttack applies it. Checks that can refuse the attack come
 * first, then payment, the hit roll, and damage through the player's defences to the shields.
 * HitChance uses up one-shot effects as it computes, so it has to run just once for a paid attack.
 * A target lock the skill needs is removed after the roll, because it still adds to the chance.
 */
#include "combat/EnemyGunAttacks.h"

#include "audio/SoundService.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EnemyActionFrame.h"
#include "combat/GunSpecials.h"
#include "combat/HitChance.h"
#include "combat/PlayerDefences.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <string>

namespace {

// How an attack changes the plain volley.
struct GunAttack {
    int32_t skill;
    int32_t extraCost;         // over the guns' cost
    int32_t chanceQuarters;    // -1: a quarter less hit chance, +1: a quarter more
    // Multiplied before the integer division: 1 and 2 turn 25 points into 12, 3 and 1 turn them
    // into 75.
    int32_t damageTimes, damageDiv;
    bool needsTargetLock;      // and uses it up, hit or miss
    // Tested as an EMP effect in the enemy's own slots, not in the player's.
    bool needsStunnedPlayer;
    FocusedShieldTopic focusedTopic;
    const char* topic;
    const char* hitText;       // followed by the damage
    const char* hitTail;
    const char* missText;
    const char* logPrefix;
};

const char* const PlainMiss = "The enemy fires his guns, but misses you.";
const char* const FocusText = "The enemy focuses the energy beams and causes ";
const char* const ExploitText = "The enemy exploits you being stunned by an EMP and causes ";
const char* const DamageTail = " pts. of damage.";

const GunAttack Attacks[] = {
    {Skill::FireGuns, 0, 0, 1, 1, false, false, FocusedShieldTopic::TwoBlanks, "Firing guns !!",
     "Enemy fires his guns and causes ", DamageTail, "Enemy fires his guns, but misses you.", "Firing guns - "},
    {Skill::FocusBeam, 3, -1, 3, 1, true, false, FocusedShieldTopic::OneBlank, "Focused fire !!", FocusText,
     DamageTail, PlainMiss, "Focused fire - "},
    {Skill::Scattergun, -1, +1, 1, 2, false, false, FocusedShieldTopic::OneBlank, "Scattergun !!",
     "The enemy reconfigures his guns and fires a sprayed volley causing ", DamageTail, PlainMiss, "Scattergun - "},
    {Skill::Exploit, 2, 0, 2, 1, false, true, FocusedShieldTopic::OneBlank, "Exploit !!", ExploitText, DamageTail,
     PlainMiss, "Exploit - "},
    {Skill::Exploit2, 2, 0, 3, 1, false, true, FocusedShieldTopic::OneBlank, "Exploit II!!", ExploitText, DamageTail,
     PlainMiss, "Exploit II - "},
    {Skill::FocusBeam2, 3, -1, 4, 1, true, false, FocusedShieldTopic::OneBlank, "Focus fire II !!", FocusText,
     DamageTail, PlainMiss, "Focus fire II - "},
};

constexpr int32_t ScatterMissileChance = 20;
constexpr int32_t SureHit = 100;

// Null means the skill is no gun attack. EnemyGunAttack dereferences the result directly, so
// IsEnemyGunAttack has to hold before it is called.
const GunAttack* FindAttack(int32_t skill)
{
    for (const GunAttack& attack : Attacks)
        if (attack.skill == skill) return &attack;
    return nullptr;
}

int32_t EnemyClass() { return EnemyShip[Ship::ShipClass]; }

// The order of the steps sets the price. A scattergun on a gun costing 1 comes to 0, is lifted to
// 1 and costs 2 with a gun volley. A minigun brings the plain volley to 1 whatever the gun, and a
// gun volley then makes that 2.
int32_t Cost(const GunAttack& attack)
{
    const CombatSide& enemy = EnemyCombatSide();
    int32_t cost = GetGunApCost(EnemyClass(), EnemyShip[Ship::GunType]) + attack.extraCost;
    if (attack.skill == Skill::Scattergun) cost = std::max(cost, 1);
    if (attack.skill == Skill::FireGuns && enemy.SpecialActive(ShipSpecial::Minigun)) cost = 1;
    if (enemy.SpecialActive(ShipSpecial::GunVolley)) ++cost;
    return cost;
}

int32_t HitChance(const GunAttack& attack)
{
    const CombatSide& enemy = EnemyCombatSide();
    const CombatSide& player = PlayerCombatSide();
    int32_t chance = GetGunHitChance(EnemyClass(), EnemyShip[Ship::GunType]);
    if (player.HasEffect(Skill::Taunt)) chance -= 10;
    if (enemy.HasEffect(Skill::Evading)) chance -= 30;
    if (player.HasEffect(Skill::Evading)) chance -= 30;
    if (player.HasEffect(Skill::BreakManouver)) chance -= 15;
    // Used up by the attack it helps. It is added ahead of the doubling below, so with targeting
    // algorithms its 30 points count as 60 there.
    if (enemy.HasEffect(Skill::Discipline)) {
        chance += 30;
        enemy.RemoveEffect(Skill::Discipline);
        CombatScreens().UpdateActiveEffectIcons();
    }
    if (enemy.HasEffect(Skill::TargetLock)) chance += 10;
    if (enemy.SpecialActive(ShipSpecial::TargetingAlgorithms)) chance *= 2;
    if (player.SpecialActive(ShipSpecial::EngineBoosters)) chance /= 4;
    chance += GetTargetingComputerHitBonus(EnemyClass(), EnemyShip[Ship::TargetingComputer]);
    chance = ModifyEnemyHitChance(chance);
    // The quarter is taken from the chance after the modifiers above: 70 gives 17, so a focused
    // beam has 53 and a scattergun 87 before the cap.
    chance += attack.chanceQuarters * (chance / 4);
    chance = std::min(chance, RollCap);
    // Comes after the cap so that nothing above can pull the sure hit down, not even a focused
    // beam's lost quarter.
    if (enemy.HasEffect(Skill::Sharpshooter)) {
        chance = SureHit;
        enemy.RemoveEffect(Skill::Sharpshooter);
    }
    return chance;
}

// Works in whole points, and each bonus builds on the total so far: from 80 points, the player's
// manoeuvres make 100 and the enemy's then make 150. The player's defences come last and see the
// finished figure.
int32_t Damage(const GunAttack& attack)
{
    const CombatSide& enemy = EnemyCombatSide();
    const CombatSide& player = PlayerCombatSide();
    int32_t damage = GetGunDamage(EnemyClass(), EnemyShip[Ship::GunType]);
    damage = ModifyEnemyGunDamage(damage);
    damage = ApplyEnemyGunSpecial(damage);
    damage = damage * attack.damageTimes / attack.damageDiv;
    if (enemy.SpecialActive(ShipSpecial::EnergyTransmitter)) damage *= 2;
    if (enemy.SpecialActive(ShipSpecial::GunVolley)) damage *= 2;
    if (player.HasEffect(Skill::Manouvers)) damage += damage / 4;
    if (enemy.HasEffect(Skill::Manouvers)) damage += damage / 2;
    if (player.HasEffect(Skill::Immelmann)) damage += damage / 8;
    if (enemy.HasEffect(Skill::Immelmann)) damage += damage / 4;
    // Each action point the player kept takes another quarter off, and one more is taken.
    if (player.HasEffect(Skill::Invulnerability) && PlayerShip[Ship::ActionPointsLeft] > 0)
        for (int32_t i = 0; i <= PlayerShip[Ship::ActionPointsLeft]; ++i) damage -= damage / 4;
    return ApplyPlayerDefences(damage, attack.focusedTopic);
}

// The spray may catch the player's volley in flight.
void ScatterMissileHit()
{
    if (!RollBelow(ScatterMissileChance) || PlayerMissile[Missile::Flying] <= 0) return;
    PlayerMissile[Missile::Flying] = 0;
    PostEnemyMessageAsPlayerLine("Missile hit !!",
                                 "The enemies sprayed scattergun volley hits your missile and destroys it.",
                                 "Scattergun - ");
    CombatScreens().UpdateMissileCounters();
}

} // namespace

bool IsEnemyGunAttack(int32_t skill) { return FindAttack(skill) != nullptr; }

void EnemyGunAttack(int32_t skill)
{
    const GunAttack& attack = *FindAttack(skill);
    const CombatSide& enemy = EnemyCombatSide();
    if (enemy.SpecialActive(ShipSpecial::ShieldPlusDevice) ||
        GetShipClassValue(EnemyClass(), ShipAttr::GunDamage) == 0)
        return;
    const int32_t cost = Cost(attack);
    if (attack.needsTargetLock && !enemy.HasEffect(Skill::TargetLock)) return;
    if (attack.needsStunnedPlayer && !enemy.HasEffect(Skill::Emp) && !enemy.HasEffect(Skill::Emp2)) return;
    // Last of the checks, so an attack refused above costs nothing.
    if (!PayEnemyAction(cost)) return;
    PlayGunsSound();
    CombatScreens().ShowEnemyGunFire();
    CombatScreens().UpdateAbilityBar();
    const bool hit = RollBelow(HitChance(attack));
    if (hit) {
        const int32_t damage = Damage(attack);
        PlayerShip[Ship::Shields] -= damage;
        CombatScreens().UpdateShieldBars();
        PostEnemyMessage(attack.topic, attack.hitText + std::to_string(damage) + attack.hitTail, attack.logPrefix);
        CombatScreens().ShowPlayerShieldHit();
    } else {
        // The gun's special is run on a miss as well, with 0 damage, so it is called once for a
        // volley either way.
        ApplyEnemyGunSpecial(0);
        PostEnemyMessage(attack.topic, attack.missText, attack.logPrefix);
    }
    if (attack.needsTargetLock) {
        enemy.RemoveEffect(Skill::TargetLock);
        CombatScreens().UpdateActiveEffectIcons();
        CombatScreens().UpdateAbilityBar();
    }
    if (hit && skill == Skill::Scattergun) ScatterMissileHit();
}

/*
 * Carries out the enemy's EMP shots and rammings against the player. Both entry points pay for the
 * action before they roll, then change the shared effect lists or shields and report through
 * messages and the combat screen. The stun is an effect in the enemy's own list, so it needs a
 * free slot there. A ramming that stuns records it as Skill::Emp, the same entry a hit by the
 * first EMP leaves.
 */
#include "combat/EnemyStunAttacks.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyActionFrame.h"
#include "combat/PlayerDefences.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

#include <string>

namespace {

constexpr int32_t EmpCost = 5;
// Compared with a draw of 0 to 99. EMP II uses it unchanged; for EMP it is only the starting
// value.
constexpr int32_t EmpChance = 50;
constexpr int32_t RammingChance = 60;
constexpr int32_t RammingStunChance = 20;
constexpr int32_t Ramming2StunChance = 40;
constexpr int32_t RammingDamageShare = 5;  // of the rammer's class shields
constexpr int32_t RammingStunTurns = 3;

// The player's resistances against the enemy's first EMP.
int32_t EmpChanceAgainstPlayer()
{
    const CombatSide& player = PlayerCombatSide();
    int32_t chance = EmpChance;
    // Each step works in whole numbers on what the last one left. With all three, 50 falls to 12,
    // then 12 - 3 = 9, then 9 - (2 + 4) = 3. The second hardening alone gives 50 - (12 + 25) = 13.
    if (player.HasEffect(Skill::EmpResistance)) chance /= 4;
    if (player.HasEffect(Skill::EmpHardening)) chance -= chance / 4;
    if (player.HasEffect(Skill::EmpHardening2)) chance -= chance / 4 + chance / 2;
    return chance;
}

// The collision's pulse: the player is stunned and both tractor beams break.
void StunByCollision(int32_t skill)
{
    PlayEmpSound();
    PlayerCombatSide().RemoveEffect(Skill::TractorBeam);
    // Removed before the search for a free slot, so the place the enemy's beam held can take the
    // stun.
    EnemyCombatSide().RemoveEffect(Skill::TractorBeam);
    // With every slot taken no stun is recorded, and there is no slot to shorten.
    const int32_t slot = FindFreeEnemyEffect();
    AddEnemyEffect(Skill::Emp);
    // Only the first Ramming is cut to 3 turns; Ramming II keeps the length AddEnemyEffect gave.
    if (skill == Skill::Ramming && slot > 0) EnemyEffects[slot][Effect::TurnsLeft] = RammingStunTurns;
    CombatScreens().UpdateActiveEffectIcons();
    CombatScreens().UpdateAbilityBar();
    const std::string text =
        "The collision causes an electro-magnetic pulse that immobilizes your ship and breaks the tractor beam.";
    ShellScreens().ShowInformation("Immobilized !!", text);
    LogEnemyLine("Immobilized - " + text);
}

} // namespace

void EnemyEmp(int32_t skill)
{
    const CombatSide& enemy = EnemyCombatSide();
    // The refusals come before the payment, so an EMP already in force or without a free slot
    // costs nothing.
    if (enemy.HasEffect(skill) || FindFreeEnemyEffect() < 1) return;
    // Sun eruptions stop only the first EMP; EMP II still fires.
    if (skill == Skill::Emp && CombatEvent[CombatEv::InForce] > 0 &&
        CombatEvent[CombatEv::Type] == CombatEventType::SunEruptions)
        return;
    if (!PayEnemyAction(EmpCost)) return;
    CombatScreens().UpdateAbilityBar();
    const int32_t roll = Random(100);
    const int32_t chance = skill == Skill::Emp ? EmpChanceAgainstPlayer() : EmpChance;
    const std::string topic = skill == Skill::Emp ? "Firing EMP !!" : "Firing EMP II !!";
    const std::string prefix = skill == Skill::Emp ? "EMP - " : "EMP II - ";
    if (roll < chance) {
        PlayEmpSound();
        PostEnemyMessage(topic, "You are hit by enemy EMP fire! Your ship systems are jammed!", prefix);
        AddEnemyEffect(skill);
        CombatScreens().UpdateAbilityBar();
        CombatScreens().UpdateActiveEffectIcons();
    } else {
        PlayEmpMissedSound();
        PostEnemyMessage(topic, "The enemy EMP fire misses you!", prefix);
    }
}

void EnemyRamming(int32_t skill)
{
    if (!PayEnemyAction(GetEnemySkillApCost(skill))) return;
    CombatScreens().UpdateAbilityBar();
    PlayGunsSound();
    const bool second = skill == Skill::Ramming2;
    const std::string prefix = second ? "Ramming II - " : "Ramming - ";
    if (!RollBelow(RammingChance)) {
        PostEnemyMessageAsPlayerLine(second ? "Ramming II !!" : "Ramming !!",
                                     "You are able to move your ship out of the way and the enemy ramming manouver fails.",
                                     prefix);
        return;
    }
    // Based on the class maximum, not the current shields, so a damaged rammer hits just as hard:
    // 400 gives 80.
    int32_t damage = GetShipClassValue(EnemyShip[Ship::ShipClass], ShipAttr::MaxShields) / RammingDamageShare;
    // The defences act before either ship is charged, so whatever they take off also spares the
    // rammer.
    damage = ApplyPlayerDefences(damage, FocusedShieldTopic::TwoBlanks);
    PlayerShip[Ship::Shields] -= damage;
    EnemyShip[Ship::Shields] -= damage;
    CombatScreens().UpdateShieldBars();
    PostEnemyMessageAsPlayerLine(second ? "Ramming II!!" : "Ramming !!",
                                 "The enemy rams your ship causing " + std::to_string(damage) +
                                     " pts. of damage to his and your ship.",
                                 prefix);
    CombatScreens().ShowPlayerShieldHit();
    CombatScreens().ShowEnemyShieldHit();
    if (RollBelow(second ? Ramming2StunChance : RammingStunChance)) StunByCollision(skill);
}

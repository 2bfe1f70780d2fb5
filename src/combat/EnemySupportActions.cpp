/*
 * Looks up an enemy skill in a table and runs its handler, which changes action points, shields,
 * effects or skill bars. The handlers share the global ship rows, effect lists and bars, and each
 * one checks its own conditions and pays before or while it acts. Callers ask IsEnemySupportAction
 * first, because EnemySupportAction uses the table entry without testing that there is one. Effect
 * and bar slots count from 1, and a search result of 0 means not found.
 */
#include "combat/EnemySupportActions.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyActionFrame.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Recharge sets the action points to this value instead of adding to them, so 2 points become 5,
// not 7.
constexpr int32_t RechargedPoints = 5;
constexpr int32_t RechargedPointsAtDoubleSpeed = 7;
constexpr int32_t SpecialCooldown = 6;
constexpr int32_t NoMoreUse = 10000;  // "Missile drop": no missile and no second use this combat
constexpr int32_t EffectsEcmProtectionEnds = 2;

void Recharge()
{
    // The turn's list offers this skill at steps 9 and 40; the used flag, set at the end, lets it
    // through once until something outside these handlers clears it. An enemy with no points left
    // cannot use it, although the price is 0.
    if (EnemyShip[Ship::RechargeUsed] != 0 || EnemyShip[Ship::ActionPoints] < 1 || !PayEnemyAction(0)) return;
    EnemyShip[Ship::ActionPoints] =
        EnemyCombatSide().HasEffect(Skill::DoubleSpeed) ? RechargedPointsAtDoubleSpeed : RechargedPoints;
    PlayEcmSound();
    PostEnemyMessage("Recharge !!", "Your action points are fully recharged.", "Recharge - ");
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateShieldBars();
    EnemyShip[Ship::RechargeUsed] = 1;
}

void Audacity(int32_t skill)
{
    // Refused at the maximum, since nothing could be gained. One point below it, Audacity II
    // passes this test but the cap lets it add only 1 of its 3 points.
    if (EnemyShip[Ship::ActionPoints] >= MaxActionPoints || !PayEnemyAction(0)) return;
    const bool second = skill == Skill::Audacity2;
    EnemyShip[Ship::ActionPoints] = std::min(EnemyShip[Ship::ActionPoints] + (second ? 3 : 1), MaxActionPoints);
    PlayAbilityUsedSound();
    LogEnemyLine(second ? "Audacity II - Enemy activates it´s \"Audacity II\" ability."
                        : "Audacity - Enemy activates it´s Audacity\" ability.");
}

void ShieldReconfigure(int32_t skill)
{
    if (!PayEnemyAction(1)) return;
    const bool second = skill == Skill::ShieldReconfigure2;
    const int32_t most = GetMaxShields(EnemyShip[Ship::ShipClass], EnemyShip[Ship::EngineType], EnemyShip[Ship::CargoUpgrade]);
    // Whole-number shares of the maximum: with 400 the gain is 50 or 25. The cap on the next line
    // stops a ship at 390 from going past 400.
    const int32_t gain = second ? most / 8 : most / 16;
    EnemyShip[Ship::Shields] = std::min(EnemyShip[Ship::Shields] + gain, most);
    PlayAbilityUsedSound();
    PostEnemyMessage(second ? "Shield reconfigure II !!" : "Shield reconfigure !!",
                     std::string("The enemies shields are recharged by ") + (second ? "12,5%" : "4%") + " of " +
                         std::to_string(most) + ", which is " + std::to_string(gain) + " points.",
                     second ? "Shield reconfigure II - " : "Shield reconfigure - ");
    if (!second && EnemyShip[Ship::Shields] == most) LogPlayerLine("Attention: Shield recharge is limited by max. shields!");
    CombatScreens().UpdateShieldBars();
}

void Disturb2()
{
    if (!PayEnemyAction(2)) return;
    PlayEcmSound();
    bool removed = false;
    // The player's EMP is kept in this list too, so a jam on the enemy ends with the bonuses.
    // RunEnemyTurn offers this skill before it tests for the jam.
    for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) {
        if (PlayerEffects[slot][Effect::Active] == 0) continue;
        PlayerEffects[slot][Effect::Active] = 0;
        removed = true;
    }
    CombatScreens().UpdateActiveEffectIcons();
    // The 2 points are spent even when no effect was active; only the message is left out.
    if (!removed) return;
    PostEnemyMessage("Disturb II !!", "All your bonuses are removed.", "Disturb II - ");
    CombatScreens().UpdateAbilityBar();
}

// The first of these skills on the player's bar is the one the duelist suppresses.
int32_t DuelistTarget()
{
    // The order is the priority, not the position on the bar: with Emp and Topgun both present,
    // Emp is chosen.
    static constexpr int32_t targets[] = {
        Skill::Precognition, Skill::Sharpshooter, Skill::Emp2, Skill::Emp, Skill::FocusBeam2, Skill::FocusBeam,
        Skill::Duelist, Skill::Exploit2, Skill::Exploit, Skill::Topgun, Skill::LaunchBombers, Skill::LaunchInterceptor,
        Skill::Veteran, Skill::EnergyCage, Skill::EnergyCage2, Skill::EnergyFlux, Skill::EmpResistance, Skill::Cloak, Skill::Flee, Skill::TractorBeam};
    const bool trader = EnemyShip[Ship::EnemyKind] == EnemyKind::Trader;
    for (const int32_t skill : targets) {
        // A trader passes over the player's escapes and looks further. With only Flee and
        // TractorBeam on the bar, a trader picks TractorBeam and other kinds pick Flee.
        if (trader && (skill == Skill::Cloak || skill == Skill::Flee)) continue;
        if (FindPlayerBarSlot(skill) > 0) return skill;
    }
    return 0;
}

void Duelist()
{
    const int32_t target = DuelistTarget();
    // The points are checked here because the bar slot is cleared before the payment, whose result
    // is not read.
    if (target == 0 || EnemyShip[Ship::ActionPoints] < 2) return;
    SkillBar[FindPlayerBarSlot(target)] = 0;
    PayEnemyActionWithoutWaiting(2);
    PlayAbilityUsedSound();
    PostEnemyMessage("Duelist!",
                     "The enemy uses his \"duelist\" skill to suppress your " + GetCombatSkillName(target) + " skill.",
                     "Duelist - ");
    CombatScreens().UpdateAbilityBar();
}

// Up to two of the enemy's own effects make way, never its reinforcements nor its ship's special.
void ClearWayForEcmProtection()
{
    int32_t removed = 0;
    // Slot order decides which effects end, and spared ones do not count towards the two. With
    // reinforcements in slot 1 and others in 2, 3 and 4, slots 2 and 3 are cleared and 4 stays.
    for (int32_t slot = 1; slot <= LastEffectSlot && removed < EffectsEcmProtectionEnds; ++slot) {
        TDataRow& effect = EnemyEffects[slot];
        if (effect[Effect::Active] == 0 || effect[Effect::SkillId] == Skill::Reinforcements ||
            effect[Effect::SkillId] == Skill::ShipSpecial)
            continue;
        effect[Effect::Active] = 0;
        ++removed;
    }
}

void EcmProtection()
{
    // These tests must stay ahead of the clearing, or a refused skill would still cost the enemy
    // its effects.
    if (EnemyCombatSide().HasEffect(Skill::EcmProtection) || FindFreeEnemyEffect() < 1 ||
        EnemyShip[Ship::ActionPoints] < 3)
        return;
    ClearWayForEcmProtection();
    PayEnemyActionWithoutWaiting(3);
    PlayEcmSound();
    PostEnemyMessage("ECM protection !!", "The enemy uses advanced technology to protect the missile against ECM attempts.",
                     "ECM protection - ");
    CombatScreens().UpdateAbilityBar();
    AddEnemyEffect(Skill::EcmProtection);
    CombatScreens().UpdateActiveEffectIcons();
}

void ShipSpecialAbility()
{
    PlayAbilityUsedSound();
    const CombatSide& enemy = EnemyCombatSide();
    const int32_t special = enemy.ShipSpecialOfClass();
    // Three of the specials cannot be activated here and are turned away together with classes
    // that have none. The enemy pays only after passing these tests.
    if (enemy.HasEffect(Skill::ShipSpecial) || FindFreeEnemyEffect() < 1 || EnemyShip[Ship::SpecialCooldown] > 0 ||
        special <= 0 || special == ShipSpecial::BattleDroids || special == ShipSpecial::ExtendedSensors ||
        special == ShipSpecial::HiddenCargoBay)
        return;
    if (!PayEnemyAction(1)) return;
    CombatScreens().UpdateAbilityBar();
    PlayEcmSound();
    const std::string name = GetShipSpecialName(special);
    PostEnemyMessage(name + "!!", "The enemy activates his ship´s special ability.", name + " - ");
    AddEnemyEffect(Skill::ShipSpecial);
    EnemyShip[Ship::SpecialCooldown] = SpecialCooldown;
    // Looked up after the effect is added, because the special cases below adjust its remaining
    // turns. Each of them checks for 0 before touching the row.
    const int32_t slot = FindEnemyEffect(Skill::ShipSpecial);
    // Fast racks last twice as long but also wait twice as long: the cooldown goes from 6 to 12.
    if (special == ShipSpecial::FastMissileRacks) {
        if (slot > 0) EnemyEffects[slot][Effect::TurnsLeft] *= 2;
        EnemyShip[Ship::SpecialCooldown] *= 2;
    } else if (special == ShipSpecial::MissileDrop) {
        // BomberSteps launches only at a reload of 0, so this large value also holds back its
        // volleys.
        EnemyShip[Ship::MissileReload] = NoMoreUse;
        EnemyShip[Ship::SpecialCooldown] = NoMoreUse;
    } else if (special == ShipSpecial::AntiPhaseEmitter && slot > 0) {
        EnemyEffects[slot][Effect::TurnsLeft] = 1;
    }
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateActiveEffectIcons();
}

void Topgun()
{
    if (!PayEnemyAction(1)) return;
    PlayAbilityUsedSound();
    // No skill leaves the bar; the two slots trade contents. DuelAndCarrierStep offers this only
    // when the first of them holds a skill on its own list.
    std::swap(EnemySkillBar[BarSlot::FirstRandom], EnemySkillBar[BarSlot::LastRandom]);
    LogEnemyLine("Topgun - Enemy activates it´s \"Topgun\" ability.");
}

// The bombers come back to the bar for a fast turn-round; escorts refuel and stand by.
void Refueling()
{
    const CombatSide& enemy = EnemyCombatSide();
    // Read before the wing's effect is removed, since the choice of wing and the early return
    // below both depend on it. Bombers go first when both wings are out.
    const bool bombers = enemy.HasEffect(Skill::LaunchBombers);
    // The payment is the last operand, so a refusal by an earlier test costs no points.
    if (enemy.HasEffect(Skill::Refueling) || FindFreeEnemyEffect() < 1 ||
        (!bombers && !enemy.HasEffect(Skill::LaunchEscorts)) || !PayEnemyAction(2))
        return;
    const int32_t wing = bombers ? Skill::LaunchBombers : Skill::LaunchEscorts;
    PlayAbilityUsedSound();
    // Overwrites whatever skill this slot held.
    EnemySkillBar[BarSlot::LastRandom] = wing;
    enemy.RemoveEffect(wing);
    CombatScreens().UpdateActiveEffectIcons();
    PostEnemyMessage("Refueling!", "The enemy order his bombers to return for fast refueling.", "Refueling - ");
    // Bombers can be launched again at once from the bar. Escorts also leave a Refueling effect,
    // which blocks another refuelling while it lasts.
    if (bombers) return;
    AddEnemyEffect(Skill::Refueling);
    CombatScreens().UpdateActiveEffectIcons();
}

// One table row. The handler receives the skill so that one function can serve both grades, as
// Audacity does; the lambdas drop the argument for handlers that need none.
struct SupportAction {
    int32_t skill;
    void (*act)(int32_t skill);
};

const SupportAction SupportActions[] = {
    {Skill::Recharge, [](int32_t) { Recharge(); }},
    {Skill::Audacity, Audacity},
    {Skill::Audacity2, Audacity},
    {Skill::ShieldReconfigure, ShieldReconfigure},
    {Skill::ShieldReconfigure2, ShieldReconfigure},
    {Skill::Disturb2, [](int32_t) { Disturb2(); }},
    {Skill::Duelist, [](int32_t) { Duelist(); }},
    {Skill::EcmProtection, [](int32_t) { EcmProtection(); }},
    {Skill::ShipSpecial, [](int32_t) { ShipSpecialAbility(); }},
    {Skill::Topgun, [](int32_t) { Topgun(); }},
    {Skill::Refueling, [](int32_t) { Refueling(); }},
};

// Returns nullptr for a skill without a row, so a new support skill needs only a new row to be
// recognised and carried out.
const SupportAction* FindSupportAction(int32_t skill)
{
    for (const SupportAction& action : SupportActions)
        if (action.skill == skill) return &action;
    return nullptr;
}

} // namespace

bool IsEnemySupportAction(int32_t skill) { return FindSupportAction(skill) != nullptr; }

void EnemySupportAction(int32_t skill) { FindSupportAction(skill)->act(skill); }

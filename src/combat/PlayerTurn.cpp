#include "combat/PlayerTurn.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyTurn.h"
#include "combat/PlayerActions.h"
#include "combat/TurnRules.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"
#include "story/TutorialService.h"

#include <algorithm>

namespace {

// Engines that put a skill on the bar without it being learned.
constexpr int32_t FleeEngine = 2;
constexpr int32_t ShieldBoostEngine = 5;
// Bar slots of the fixed actions a "Precognition" makes free.
constexpr int32_t LastFixedSlot = BarSlot::Ecm;
// "Luck" moves the slots after the first three random ones this many places down.
constexpr int32_t LuckShift = 3;

bool PlayerStunned() { return FindEnemyEffect(Skill::Emp) > 0 || FindEnemyEffect(Skill::Emp2) > 0; }

// Resolves a skill that the engine lends when the slot holds it and it is not learned.
void ResolveEngineSkill(int32_t slot, int32_t skill, int32_t engine)
{
    if (SkillBar[slot] == skill && PlayerCombatSkills[skill] == 0 && PlayerShip[Ship::EngineType] == engine)
        ResolvePlayerAction(skill);
}

// Gives the action points back and uses up the "Precognition".
void RefundPrecognition(int32_t actionPoints)
{
    PlayerShip[Ship::ActionPoints] = actionPoints;
    PlayerEffects[FindPlayerEffect(Skill::Precognition)][Effect::Active] = 0;
    CombatScreens().UpdateActiveEffectIcons();
    UpdatePlayerActionPoints();
}

// Takes `slot` out of the random bar: the later random slots move one place towards it.
void RemoveRandomSlot(int32_t slot)
{
    std::copy(SkillBar + slot + 1, SkillBar + BarSlot::LastRandom + 1, SkillBar + slot);
    SkillBar[BarSlot::LastRandom] = 0;
}

// The used skill leaves the random bar; an action that changed the bar gives up another slot.
void RemoveUsedSkill(int32_t slot, int32_t used)
{
    if (used == Skill::Luck) {
        // Luck has already moved itself three places down.
        if (slot >= BarSlot::FirstRandom + LuckShift) RemoveRandomSlot(slot - LuckShift);
    } else if (SkillBar[slot] == used) {
        RemoveRandomSlot(slot);
    } else {
        RemoveRandomSlot(slot == BarSlot::FirstRandom ? BarSlot::LastRandom : BarSlot::FirstRandom);
    }
    CombatScreens().UpdateAbilityBar();
}

void AddEnemyActionPoints(int32_t points, bool capped)
{
    int32_t& ap = EnemyShip[Ship::ActionPoints];
    ap += points;
    if (capped) ap = std::min(ap, MaxActionPoints);
}

void RaiseEnemyShields(int32_t points, int32_t most)
{
    EnemyShip[Ship::Shields] = std::min(EnemyShip[Ship::Shields] + points, most);
    CombatScreens().UpdateShieldBars();
}

// The per-turn effect of the enemy's ship special while it is active.
void GrantEnemySpecial()
{
    if (FindEnemyEffect(Skill::ShipSpecial) == 0) return;
    const int32_t shipClass = EnemyShip[Ship::ShipClass];
    const int32_t baseShields = GetShipClassValue(shipClass, ShipAttr::MaxShields);
    switch (GetShipClassValue(shipClass, ShipAttr::Special)) {
    case ShipSpecial::ShieldPlusDevice:
        RaiseEnemyShields(baseShields / 20, baseShields);
        LogEnemyLine("Special ship ability: ShieldPlus device - Enemy receives " + std::to_string(baseShields / 20) +
                     " pts. additional shield strength.");
        break;
    case ShipSpecial::EnergyShifting:
        AddEnemyActionPoints(2, false);
        LogEnemyLine("Special ship ability: Energy shifting - Enemy receives additional action points (AP).");
        break;
    case ShipSpecial::EnergyBoost:
        AddEnemyActionPoints(-2, false);
        RaiseEnemyShields(baseShields / 10, baseShields);
        LogPlayerLine("Special ship ability: Energy boost - Enemy receives " + std::to_string(baseShields / 10) +
                      " pts. additional shield strength.");
        UpdatePlayerActionPoints();
        break;
    default:
        break;
    }
}

void GrantEnemyBonuses()
{
    GrantEnemySpecial();
    if (FindEnemyEffect(Skill::DoubleSpeed) > 0) {
        LogPlayerLine("Double speed - Enemy receives additional action points (AP).");
        AddEnemyActionPoints(2, true);
    }
    if (FindEnemyEffect(Skill::Veteran) > 0) {
        LogPlayerLine("Veteran - Enemy receives additional action points (AP).");
        AddEnemyActionPoints(1, true);
    }
    if (CombatEvent[CombatEv::InForce] > 0 && CombatEvent[CombatEv::Type] == CombatEventType::SpaceTimeDisturbance) {
        LogEnemyLine("Space/Time disturbance - Enemy receives additional action points (AP).");
        AddEnemyActionPoints(2, true);
    }
}

} // namespace

void UseAbilityInSlot(int32_t slot)
{
    const int32_t saved = PlayerShip[Ship::ActionPoints];
    const int32_t used = SkillBar[slot];
    if (saved == NotPlayersTurn) return;
    if (PlayerStunned()) {
        ShellScreens().ShowInformation(
            "EMP!", "The electronic of your ship has been jammed due to an enemy EMP-pulse. For this turn "
                    "you are stunned (Hint: Get the ability: EMP resistance).");
        return;
    }
    if ((used == Skill::Audacity || used == Skill::Audacity2) && saved >= MaxActionPoints) {
        ShellScreens().ShowInformation("Max. AP!", "In this game the maximum amount of action-points (AP) is 8.");
        return;
    }
    if (PlayerCombatSkills[used] == 1) ResolvePlayerAction(used);
    ResolveEngineSkill(slot, Skill::Flee, FleeEngine);
    ResolveEngineSkill(slot, Skill::ShieldBoost, ShieldBoostEngine);

    // A refused skill that costs nothing counts as performed too.
    const auto performed = [&] {
        return PlayerShip[Ship::ActionPoints] != saved || GetPlayerSkillApCost(SkillBar[slot]) == 0;
    };
    const auto precognitionFrees = [&] {
        return FindPlayerEffect(Skill::Precognition) > 0 && SkillBar[slot] != Skill::Precognition;
    };
    if (slot <= LastFixedSlot && performed() && precognitionFrees()) {
        if (SkillBar[slot] == Skill::FireMissiles) PlayerShip[Ship::MissileReload] = 0;
        RefundPrecognition(saved);
    }
    if (!performed()) return;
    if (precognitionFrees()) {
        if (SkillBar[slot] == Skill::ShipSpecial) PlayerShip[Ship::SpecialCooldown] = 0;
        RefundPrecognition(saved);
        return;
    }
    if (slot >= BarSlot::FirstRandom && slot <= BarSlot::LastRandom) RemoveUsedSkill(slot, used);
}

void EndPlayerTurn()
{
    // The end-turn button is pressed again, or an action ended a combat that is already over.
    if (PlayerShip[Ship::ActionPoints] == NotPlayersTurn || CombatDecided()) return;
    PlayerShip[Ship::GunSpecialCounter] = 0;
    PlayerShip[Ship::ActionPointsLeft] = PlayerShip[Ship::ActionPoints];
    PlayerShip[Ship::ActionPoints] = NotPlayersTurn;
    CombatScreens().EnableEndTurn(false);
    CombatScreens().PutOutCombatHover();
    TutorialPlayerTurnEnded();

    EnemyShip[Ship::ActionPoints] = GetShipClassValue(EnemyShip[Ship::ShipClass], ShipAttr::ActionPoints);
    EnemyShip[Ship::EnemyPriorityStep] = 0;
    GrantEnemyBonuses();
    RunEnemyTurn();
    // Where the turn paused for its first message, these are the points left after that action.
    EnemyShip[Ship::ActionPointsLeft] = EnemyShip[Ship::ActionPoints];
}

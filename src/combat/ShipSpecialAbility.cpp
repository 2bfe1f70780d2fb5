// The ship's special ability (skill 36): one press turns the special of the ship's class on for a
// few turns as the effect 36, and the special then recharges. What each special does while it is in
// force is read where it acts (the guns, the missiles, the new turn).
#include "audio/SoundService.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"

#include <string>

namespace {

constexpr int32_t ActivationCost = 1;
constexpr int32_t Recharge = 6;
// "Missile drop": the launcher stays empty and the special is spent for the rest of the combat.
constexpr int32_t NoMoreUse = 10000;

bool NotACombatSkill(int32_t special)
{
    return special == ShipSpecial::BattleDroids || special == ShipSpecial::ExtendedSensors ||
           special == ShipSpecial::HiddenCargoBay;
}

bool MayActivate(int32_t special)
{
    return special > 0 && FindPlayerEffect(Skill::ShipSpecial) == 0 && FindFreePlayerEffect() > 0 &&
           PlayerShip[Ship::SpecialCooldown] <= 0;
}

// The player is asked to confirm the drop; declined, the special ends at once and only its action
// point is gone.
void DropMissiles()
{
    if (ShellScreens().AskYesNo("Really?",
                                "While your ship drops its missiles you are getting second thoughts. Are you really "
                                "sure you wish to drop all missiles for a +1 AP bonus each turn?")) {
        PlayerShip[Ship::MissileReload] = NoMoreUse;
        PlayerShip[Ship::SpecialCooldown] = NoMoreUse;
    } else {
        PlayerCombatSide().RemoveEffect(Skill::ShipSpecial);
    }
}

// The specials whose time in force or recharge differs from the rule.
void AdjustForSpecial(int32_t special)
{
    TDataRow& effect = PlayerEffects[FindPlayerEffect(Skill::ShipSpecial)];
    switch (special) {
    case ShipSpecial::FastMissileRacks:
        effect[Effect::TurnsLeft] *= 2;
        PlayerShip[Ship::SpecialCooldown] *= 2;
        break;
    case ShipSpecial::MissileDrop:
        DropMissiles();
        break;
    case ShipSpecial::AntiPhaseEmitter:
        effect[Effect::TurnsLeft] = 1;
        break;
    case ShipSpecial::EnergyShifting:
        PlayerShip[Ship::ManyActionPoints] = 1;
        CombatScreens().UpdateShieldBars();
        CombatScreens().UpdateActionPointDisplay();
        break;
    default:
        break;
    }
}

} // namespace

void ResolveShipSpecialAbility()
{
    PlayAbilityUsedSound();
    const int32_t special = PlayerCombatSide().ShipSpecialOfClass();
    if (NotACombatSkill(special)) {
        ShellScreens().ShowInformation("N/A", "This skill is not a combat skill.");
        return;
    }
    if (!MayActivate(special) || !PayPlayerActionPoints(ActivationCost)) return;
    CombatScreens().UpdateAbilityBar();
    AddPlayerEffect(Skill::ShipSpecial);
    PlayerShip[Ship::SpecialCooldown] = Recharge;
    AdjustForSpecial(special);
    if (FindPlayerEffect(Skill::ShipSpecial) > 0) {
        const std::string name = GetShipSpecialName(special);
        PostPlayerMessage(name + "!!", "You activate your ship´s special ability.", name + " - ");
    }
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateActiveEffectIcons();
}

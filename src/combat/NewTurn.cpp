/*
 * Carries a combat from one turn into the next through a single entry, StartNewTurn, whose helpers
 * work on the shared ship, effect and skill bar rows. The order of its calls matters. Action
 * points are reset before the event, the effects and the ship special add to or take from them.
 * Effects lose a turn only after the volleys have been resolved, so one in its last turn is still
 * active during the impacts. The combat's end is judged after all these changes, and the screen
 * work that follows is skipped once it is decided.
 */
#include "combat/NewTurn.h"

#include "combat/CombatHazards.h"
#include "combat/CombatLog.h"
#include "combat/CombatOutcome.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/MissileImpacts.h"
#include "combat/RandomSkillBar.h"
#include "combat/SceneEvents.h"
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

// The oldest random skill drops out of a bar: slot 5 goes, the others move one place towards it.
void DropOldestRandomSkill(int32_t* bar)
{
    // The ranges overlap, which std::copy allows because the target begins before the source.
    // Without the zero written next, the newest skill would stand in the last two slots.
    std::copy(bar + BarSlot::FirstRandom + 1, bar + BarSlot::LastRandom + 1, bar + BarSlot::FirstRandom);
    bar[BarSlot::LastRandom] = 0;
}

void RenewRandomBars()
{
    DropOldestRandomSkill(SkillBar);
    FillRandomBarSlots(PlayerCombatSide());
    DropOldestRandomSkill(EnemySkillBar);
    FillRandomBarSlots(EnemyCombatSide());
    CombatScreens().UpdateAbilityBar();
}

// Stops at 0, so a cooldown that is already over stays at 0 instead of turning negative.
void CountDown(int32_t& turns)
{
    turns = std::max(turns - 1, 0);
}

// The missile reload counts down; the bar shows the missiles again when it reaches 0.
void CountDownReload(TDataRow& ship)
{
    // Keeps a finished reload from going below 0, and the bar is redrawn only on the step from 1
    // to 0, not on every later turn.
    if (ship[Ship::MissileReload] <= 0) return;
    if (--ship[Ship::MissileReload] == 0) CombatScreens().UpdateAbilityBar();
}

// Adds to the present points without an upper limit, so several bonuses in one turn start pile up.
void AddPlayerActionPoints(int32_t points)
{
    PlayerShip[Ship::ActionPoints] += points;
    PlayerShip[Ship::ManyActionPoints] = 1;
    UpdatePlayerActionPoints();
}

void SpaceTimeDisturbance()
{
    // Nothing is counted down here: the 2 points come again at each turn start for as long as the
    // event is in force.
    if (CombatEvent[CombatEv::InForce] <= 0 || CombatEvent[CombatEv::Type] != CombatEventType::SpaceTimeDisturbance)
        return;
    LogPlayerLine("Space/Time disturbance - You receive additional action points (AP).");
    AddPlayerActionPoints(2);
}

std::string TimedOut(const char* owner, int32_t skill)
{
    return std::string(owner) + "\"" + GetCombatSkillName(skill) + "\" has timed out.";
}

void TractorBeamOverheated()
{
    LogPlayerLine("Tractor beam offline - Your tractor beam generator has automatically turned off due to "
                  "overheating.");
    ShellScreens().ShowInformation("Attention",
                                   "Your tractor beam generator has automatically turned off due to overheating. You "
                                   "can re-activate it anytime to prevent the enemy of escaping!");
}

// The turn is taken off first, and only an effect that survives this pays its bonus. Double speed
// with 3 turns left gives 2 points at 2 and again at 1, then ends at 0 without a third payment.
void RunDownPlayerEffects()
{
    for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) {
        TDataRow& effect = PlayerEffects[slot];
        if (effect[Effect::Active] != 1) continue;
        const int32_t skill = effect[Effect::SkillId];
        if (--effect[Effect::TurnsLeft] <= 0) {
            // Only the active mark is cleared; the row keeps its skill id, and the slot is passed
            // over from now on.
            effect[Effect::Active] = 0;
            CombatScreens().UpdateActiveEffectIcons();
            CombatScreens().UpdateAbilityBar();
            if (skill == Skill::TractorBeam)
                TractorBeamOverheated();
            else
                LogPlayerLine(TimedOut("Special ability effect: ", skill));
        } else if (skill == Skill::DoubleSpeed) {
            LogPlayerLine("Double speed - You receive additional action points (AP).");
            AddPlayerActionPoints(2);
        } else if (skill == Skill::Veteran) {
            LogPlayerLine("Veteran - You receive additional action points (AP).");
            AddPlayerActionPoints(1);
        }
    }
}

// The result is cut at `most`: 98 plus 5 with a limit of 100 gives 100. There is no lower limit.
void ChangePlayerShields(int32_t points, int32_t most)
{
    PlayerShip[Ship::Shields] = std::min(PlayerShip[Ship::Shields] + points, most);
    CombatScreens().UpdateShieldBars();
}

// The per-turn effect of the player's ship special while it is active.
void GrantPlayerSpecial()
{
    // Runs after RunDownPlayerEffects, so a special that has just timed out grants nothing more.
    if (FindPlayerEffect(Skill::ShipSpecial) == 0) return;
    const int32_t shipClass = PlayerShip[Ship::ShipClass];
    // The class's own value, without the engine and cargo upgrade that GetMaxShields takes. The
    // shares below are whole-number divisions: 450 gives 22 for a twentieth and 45 for a tenth.
    const int32_t baseShields = GetShipClassValue(shipClass, ShipAttr::MaxShields);
    switch (GetShipClassValue(shipClass, ShipAttr::Special)) {
    case ShipSpecial::MissileDrop:
        LogPlayerLine("Special ship ability: Drop missile load - You receive additional action points (AP).");
        AddPlayerActionPoints(1);
        break;
    case ShipSpecial::ShieldPlusDevice:
        ChangePlayerShields(baseShields / 20, baseShields);
        LogPlayerLine("Special ship ability: ShieldPlus device - You receive " + std::to_string(baseShields / 20) +
                      " pts. additional shield strength.");
        break;
    case ShipSpecial::EnergyShifting:
        PlayerShip[Ship::ActionPoints] += 2;
        PlayerShip[Ship::ManyActionPoints] = 1;
        // This can use up the last shields; ResolveCombatEnd comes later in the same turn start
        // and sees the result.
        PlayerShip[Ship::Shields] -= baseShields / 20;
        LogPlayerLine("Special ship ability: Energy shifting - You receive additional action points (AP). Your shield "
                      "strength is reduced by " +
                      std::to_string(baseShields / 20) + " pts.");
        CombatScreens().UpdateShieldBars();
        UpdatePlayerActionPoints();
        break;
    case ShipSpecial::EnergyBoost:
        PlayerShip[Ship::ActionPoints] -= 2;
        ChangePlayerShields(baseShields / 10, baseShields);
        LogPlayerLine("Special ship ability: Energy boost - You receive " + std::to_string(baseShields / 10) +
                      " pts. additional shield strength.");
        UpdatePlayerActionPoints();
        break;
    default:
        break;
    }
}

void RunDownEnemyEffects()
{
    for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) {
        TDataRow& effect = EnemyEffects[slot];
        // The order of the two tests matters: the countdown sits behind the ||, so an inactive
        // slot is never lowered.
        if (effect[Effect::Active] != 1 || --effect[Effect::TurnsLeft] > 0) continue;
        effect[Effect::Active] = 0;
        CombatScreens().UpdateActiveEffectIcons();
        if (effect[Effect::SkillId] == Skill::Emp) CombatScreens().UpdateAbilityBar();
        LogEnemyLine(TimedOut("Enemy special ability effect: ", effect[Effect::SkillId]));
    }
}

} // namespace

void StartNewTurn()
{
    // Raised before anything else, so that whatever reads the turn number below already sees the
    // new turn.
    ++CombatTurn;
    RenewRandomBars();
    CountDown(PlayerShip[Ship::SpecialCooldown]);
    CountDown(EnemyShip[Ship::SpecialCooldown]);
    LogTurnBlock();
    CombatScreens().EnableEndTurn(true);
    // Assigned, not added: points left over from the last turn are lost.
    PlayerShip[Ship::ActionPoints] = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::ActionPoints);
    UpdatePlayerActionPoints();
    CountDownReload(PlayerShip);
    CountDownReload(EnemyShip);
    ResolveMissileVolleys();
    ResolveCruiseMissile();
    ResolveReinforcements();
    SpaceTimeDisturbance();
    ResolveEventHazards();
    RunDownPlayerEffects();
    GrantPlayerSpecial();
    RunDownEnemyEffects();
    ResolveCombatEnd();
    // A decided combat's screen is closing: nothing more is shown or advanced on it.
    if (CombatDecided()) return;
    CombatScreens().MirrorCombatPanels();
    ApplySceneEventEffects();
    CombatScreens().RefreshCombatScreen();
    TutorialNewTurnStarted();
}

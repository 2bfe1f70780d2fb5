/*
 * Resolves the enemy's attempts to leave the fight or to deal with a special event by one pattern:
 * pay the action points, play the sound, roll, then report to the screen and the log. EnemyEscape
 * looks its skill up in a table and tests for refusal before paying, while the other two functions
 * pay first. EnemyEscaped is shared state: once it is 1, a further escape or reckoning that gets
 * past payment changes nothing more.
 */
#include "combat/EnemyEscapes.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyActionFrame.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/ShipRecord.h"

#include <string>

namespace {

constexpr int32_t CloakingDevice = 3;  // cargo-bay upgrade
constexpr int32_t PastTheLastStep = 100;
constexpr int32_t RangeEventChance = 60;
constexpr int32_t FirstRangeTurn = 2;   // the event can be ended once the turn is past this
// Higher than the 100 given to Random, so the roll in EnemyArithmetics is no real hurdle.
constexpr int32_t SureRoll = 120;

const char* const FleeText = "The enemy is able to escape from the battle! Maybe you should acquire and/or use the "
                             "ability \"tractor beam\" to prevent this from happening in the future...";
const char* const EscapeFailedText = "The enemies attempt to escape failed.";

struct Escape {
    int32_t skill;
    int32_t cost;
    int32_t chance;  // against Random(100)
    std::string successText, successLog, failureText, failureLog;
};

const Escape Escapes[] = {
    {Skill::Flee, 5, 20, FleeText, std::string("Flee - ") + FleeText, EscapeFailedText,
     std::string("Flee - ") + EscapeFailedText},
    {Skill::Cloak, 5, 60, "The enemy uses a cloaking device to disappear from your radar and escape from the battle!",
     "Flee - The enemy uses a cloaking device to disappear from your radar and escape from the battle!",
     "The enemy attempt to cloak his ship and escape has failed.",
     "Flee - The enemies attempt to cloak his ship and escape has failed."},
    {Skill::HideInNebula, 1, 80, FleeText, std::string("Hide - ") + FleeText, EscapeFailedText,
     std::string("Hide - ") + EscapeFailedText},
};

// The tractor beam stops every escape. Beyond that, fleeing needs a ship class with speed,
// cloaking needs the cloaking device in the cargo-bay field and no mark from the player, and both
// are blocked while NoEnemyEscape is 1. Hiding has no further condition.
bool EscapeRefused(int32_t skill)
{
    const CombatSide& player = PlayerCombatSide();
    if (player.HasEffect(Skill::TractorBeam)) return true;
    switch (skill) {
    case Skill::Flee:
        return GetShipClassValue(EnemyShip[Ship::ShipClass], ShipAttr::Speed) <= 0 || NoEnemyEscape == 1;
    case Skill::Cloak:
        return player.HasEffect(Skill::Mark) || NoEnemyEscape == 1 ||
               EnemyShip[Ship::CargoUpgrade] != CloakingDevice;
    default: return false;
    }
}

} // namespace

void EnemyEscape(int32_t skill)
{
    // Callers must pass one of the table's three skills, since the entry found here is used
    // without a null test.
    const Escape* escape = nullptr;
    for (const Escape& e : Escapes)
        if (e.skill == skill) escape = &e;
    // The refusal is tested first, so a blocked escape costs no action points.
    if (EscapeRefused(skill) || !PayEnemyAction(escape->cost)) return;
    PlayEcmSound();
    const int32_t roll = Random(100);
    if (EnemyEscaped == 1) return;
    if (roll < escape->chance) {
        EnemyShip[Ship::EnemyWaitingForTimer] = 0;
        CombatScreens().StartEnemyMessageTimer();
        EnemyShip[Ship::EnemyPriorityStep] = PastTheLastStep;
        EnemyEscapePending = 1;
        ShellScreens().ShowPictureMessage(EnemyCombatSide().ScenePicture(), "Enemy escapes!", escape->successText);
        LogEnemyLine(escape->successLog);
        // Set before the combat screen closes, so a further call stops at the check above.
        EnemyEscaped = 1;
        CloseCombatScreen();
        return;
    }
    EnemyShip[Ship::EnemyWaitingForTimer] = 1;
    CombatScreens().ShowEnemyMessage("Escape failed !!", escape->failureText);
    LogEnemyLine(escape->failureLog);
}

void EnemyEndRangeEvent(int32_t skill)
{
    // Paid before the turn is looked at, so on turns 1 and 2 the attempt costs a point and fails
    // whatever the roll.
    if (!PayEnemyAction(1)) return;
    PlayEcmSound();
    const int32_t roll = Random(100);
    // Any skill but CloseDistance is worded as a break-out.
    const bool closing = skill == Skill::CloseDistance;
    if (roll < RangeEventChance && CombatTurn > FirstRangeTurn) {
        // The event and its slot on the skill bar are cleared together, ahead of the two redraws,
        // so that neither is drawn from the old state.
        CombatEvent[CombatEv::InForce] = 0;
        SkillBar[BarSlot::EventSkill] = 0;
        CombatScreens().UpdateAbilityBar();
        CombatScreens().ArrangeCombatScene();
        const std::string text = closing ? "The enemy closes the distance and ends the long-range engagement."
                                         : "The enemy breaks out and get some distance between him and you.";
        ShellScreens().ShowPictureMessage(EnemyCombatSide().ScenePicture(), closing ? "Closing in!" : "Breaking out!",
                                          text);
        LogEnemyLine("Closing in - " + text);
        return;
    }
    const std::string text = closing ? "The enemies attempt to close the distance has failed."
                                     : "The enemies attempt to break out and gain some distance has failed.";
    PostEnemyMessage(closing ? "Closing in failed !!" : "Breaking out!", text, "Closing in - ");
}

void EnemyArithmetics()
{
    if (!PayEnemyAction(1)) return;
    PlayEcmSound();
    if (EnemyEscaped == 1 || Random(100) >= SureRoll) return;
    const std::string text =
        "The enemy is able to calculate the next sun erruption and it´s direction in order to avoid it.";
    AddEnemyEffect(Skill::Arithmetics);
    ShellScreens().ShowPictureMessage(EnemyCombatSide().ScenePicture(), "Arithmetics!", text);
    LogEnemyLine("Arithmetics - " + text);
}

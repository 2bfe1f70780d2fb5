// The player's ways out of a fight (fleeing, cloaking, hit and run, a cargo drop, hiding in a
// nebula, a retreat), the robbery of a trader, and the skills that end or outwit the special event
// of a combat.
#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatOutcome.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/ShipRecord.h"

#include <iterator>
#include <string>

namespace {

constexpr int32_t CloakingDevice = 3;  // cargo-bay upgrade

const char* const EscapedText = "You are able to escape from the battle!";
const char* const EscapeFailedText = "Your attempt to escape the enemy ship failed. Try again...";

// One way out of the fight as data. TryToEscape runs the same steps for each row, and the flags
// say which enemy effects hold the player back and which check speaks first.
struct EscapeRule {
    int32_t skill;
    int32_t chance;  // against Random(100)
    // HitAndRun and CargoDrop leave this off, so they still work while the enemy's TractorBeam
    // effect holds the ship.
    bool tractorBeamHolds;
    // Set for Cloak and HideInNebula; an enemy Mark does not hinder the other four ways out.
    bool markHolds;
    bool actionPointsFirst;  // the action points are checked before the refusals
    const char* successTopic;
    const char* successText;
    const char* failureTopic;
    const char* failureText;
    const char* logPrefix;
    const char* successLogPrefix;
};

// ResolveEscapeOrEventSkill searches this table by skill, so a skill listed here is handled as an
// escape and never reaches the switch there. A new way out needs a row here, plus a branch in
// EscapeRefused if it has a condition of its own.
const EscapeRule EscapeRules[] = {
    {Skill::Flee, 40, true, false, false, "You escape!", EscapedText, "Escape failed !!", EscapeFailedText, "Flee - ",
     "Flee - "},
    {Skill::Cloak, 80, true, true, false, "You escape!", EscapedText, "Escape failed !!", EscapeFailedText, "Cloak - ",
     "Cloak - "},
    {Skill::HitAndRun, 80, false, false, true, "Hit and run!", EscapedText, "Hit and run failed !!", EscapeFailedText,
     "Hit and run - ", "Hit and run - "},
    {Skill::CargoDrop, 80, false, false, true, "Cargo drop!",
     "You drop some of your cargo and are able to escape from the battle!", "Cargo drop failed !!",
     "Although you drop some of your cargo the enemy stays on track. Try again...", "Cargo drop - ", "Cargo drop - "},
    {Skill::HideInNebula, 80, true, true, false, "You escape!", EscapedText, "Escape failed !!", EscapeFailedText,
     "Hide - ", "Hide -"},
    {Skill::Retreat, 60, true, false, false, "You escape!", EscapedText, "Escape failed !!", EscapeFailedText,
     "Retreat - ", "Retreat - "},
};

// Checks the action points ahead of an action's refusals; they are paid after them.
bool ActionPointsCover(int32_t cost)
{
    // A cost equal to the points left is still covered. Nothing is deducted here; that is left to
    // PayPlayerActionPoints.
    if (cost <= PlayerShip[Ship::ActionPoints]) return true;
    ShowNotEnoughAp();
    return false;
}

// The lowest-numbered good in the hold; 0 when the hold is empty.
int32_t LowestGoodAboard()
{
    // Goods are numbered from 1, which leaves 0 free to mean that nothing was found. TryToEscape
    // empties the slot this returns, so a cargo drop costs the whole stock of one good.
    for (int32_t good = 1; good <= LastGood; ++good)
        if (PlayerCargo[good] > 0) return good;
    return 0;
}

// Compares with half the class maximum, rounded down. With a maximum of 1001 the limit is 500:
// shields of 500 let a hit and run go ahead, 501 refuse it.
bool EnemyShieldsAboveHalf()
{
    return EnemyShip[Ship::Shields] > GetShipClassValue(EnemyShip[Ship::ShipClass], ShipAttr::MaxShields) / 2;
}

// Returns true once the player has been told why the escape cannot be tried. The checks run in
// order and the first that applies ends the search, so one message appears even when several
// reasons hold. No action points are touched here.
bool EscapeRefused(const EscapeRule& rule)
{
    // Tested before the mark, so a cloaking player held by both effects reads about the tractor
    // beam.
    if (rule.tractorBeamHolds && FindEnemyEffect(Skill::TractorBeam) > 0) {
        PostPlayerMessage("Escape impossible !!", "The enemy ship uses a tractor beam. Trying to escape is useless!",
                          rule.logPrefix);
        return true;
    }
    if (rule.markHolds && FindEnemyEffect(Skill::Mark) > 0) {
        PostPlayerMessage("Escape impossible !!", "The enemy ship has put a target mark on you. You cannot cloak.",
                          rule.logPrefix);
        return true;
    }
    // Cloak needs the cargo upgrade slot to hold exactly the cloaking device; any other upgrade,
    // or none, is refused. HideInNebula shares Cloak's other flags but needs no device.
    if (rule.skill == Skill::Cloak && PlayerShip[Ship::CargoUpgrade] != CloakingDevice) {
        const std::string text = "You do not have cloaking devices equipped. This is a cargo space upgrade.";
        LogPlayerLine(rule.logPrefix + text);
        ShowOwnShipMessage("Problem !", text);
        return true;
    }
    if (rule.skill == Skill::HitAndRun && EnemyShieldsAboveHalf()) {
        ShellScreens().ShowInformation(
            "N/A", "The shields of the enemy ship must drop below 50% in order to use the \"Hit and run\" "
                   "ability.");
        return true;
    }
    // This refusal also protects TryToEscape, which uses the result of LowestGoodAboard as an
    // index into PlayerCargo. Without it an empty hold would lead to a write to slot 0.
    if (rule.skill == Skill::CargoDrop && LowestGoodAboard() == 0) {
        ShellScreens().ShowInformation("N/A", "You do not have any cargo you could drop.");
        return true;
    }
    return false;
}

// Runs one attempt: the early look at the points where the rule asks for it, the refusals, the
// payment, the roll, then either a failure message or the end of the combat.
void TryToEscape(const EscapeRule& rule)
{
    const int32_t cost = GetPlayerSkillApCost(rule.skill);
    // Decides only which message a player sees who is both short of points and refused. With the
    // flag set it is the missing points, otherwise the refusal.
    if (rule.actionPointsFirst && !ActionPointsCover(cost)) return;
    // The order inside the condition matters: a refusal stops the evaluation before
    // PayPlayerActionPoints runs, so a refused attempt costs nothing.
    if (EscapeRefused(rule) || !PayPlayerActionPoints(cost)) return;
    CombatScreens().UpdateAbilityBar();
    PlayFlySound();
    // The cargo goes overboard whether or not the enemy is shaken off.
    if (rule.skill == Skill::CargoDrop) PlayerCargo[LowestGoodAboard()] = 0;
    // With a chance of 40, rolls 0 to 39 escape and 40 or more fail. The points are already spent
    // by now, so a failed attempt still costs them.
    if (Random(100) >= rule.chance) {
        PostPlayerMessage(rule.failureTopic, rule.failureText, rule.logPrefix);
        return;
    }
    LogPlayerLine(std::string(rule.successLogPrefix) + rule.successText);
    ShowOwnShipMessage(rule.successTopic, rule.successText);
    LeaveCombat();
}

// The trader's answers to a demand to surrender, as the trader speaks them.
const char* const TraderAnswers[] = {
    "\"We will not bow before any pirate. Begone you scum!\"",
    "\"Resistance to criminality and brutality is the first duty of any righteous civilian!\"",
    "\"I can read your true intentions! As soon as we lower our shields you will kill us all!\"",
    "\"Capitulation? Never!\"",
    "\"We will defend our cargo with our lives if necessary.\"",
    "\"This is blackmailing! We cannot and will not discuss these terms.\"",
    "\"It is our policy to not negotiate with terrorists ... or pirates for that matter.\"",
    "\"The LORD is my strength and my shield; my heart trusted in him, and I am helped: therefore my heart greatly "
    "rejoiceth; and with my song will I praise him...\" (Psalm 28:7)",
    "\"Fear not, Abram: I am thy shield, and thy exceeding great reward.\" (Genesis 15:1)",
    "\"Our soul waiteth for the LORD: he is our help and our shield.\" (Psalm 33:20)",
    "\"Behold our shield, O God, And look upon the face of Your anointed.\" (Psalm 84:9)",
    "\"Slay them not, lest my people forget: Scatter them by thy power; and bring them down, O Lord our shield.\" "
    "(Psalm 59:11)",
    "\"For the LORD is our defence; and the Holy One of Israel is our king.\" (Psalm 89:18)",
    "\"Every compromise is give and take. But on fundamentals there is nothing to give and nothing to take: to "
    "compromise on them is to surrender.\"",
    "\"There will be no surrendering as long as I still command this ship,\" he tells you. You can hear some angry "
    "voices in the background.",
    "\"It is better to risk death then surrender. If you give up all you have, what\u00b4 left?\"",
};
// Taken from the array itself, so the draw in Robbery covers an answer added to or removed from
// the list without further change.
constexpr int32_t TraderAnswerCount = int32_t(std::size(TraderAnswers));

// Against Random(100), by the size classes of the two ships.
int32_t RobberyChance()
{
    // The player's ship is compared with the trader's: size 4 against 3 gives 90, 3 against 3
    // gives 60, and 2 against 3 gives 20. How far apart the sizes are makes no difference.
    const int32_t own = PlayerCombatSide().SizeClass();
    const int32_t trader = EnemyCombatSide().SizeClass();
    return own == trader ? 60 : own > trader ? 90 : 20;
}

// Demands a trader's cargo. A wrong kind of enemy is refused before the payment and costs nothing,
// while a trader who declines has still cost the points and the fight goes on.
void Robbery()
{
    const int32_t cost = GetPlayerSkillApCost(Skill::Robbery);
    if (!ActionPointsCover(cost)) return;
    if (EnemyShip[Ship::EnemyKind] != EnemyKind::Trader) {
        ShellScreens().ShowInformation("No trader",
                                       "Your enemy is not a trader and not likely to give in to your threats.");
        return;
    }
    // The result can be ignored because ActionPointsCover has already checked the same cost, and
    // the one branch in between returns.
    PayPlayerActionPoints(cost);
    CombatScreens().UpdateAbilityBar();
    PlayAbilityUsedSound();
    // Between ships of equal size, rolls 0 to 59 succeed; from 60 on the trader answers with a
    // random line and keeps the cargo.
    if (Random(100) >= RobberyChance()) {
        ShellScreens().ShowPictureMessage("Trader.jpg", "Communicating", TraderAnswers[Random(TraderAnswerCount)]);
        LogPlayerLine("Robbery -  Your attempt to convince the trader to surrender has failed.");
        return;
    }
    const std::string text = "You convince the trader to drop his cargo and retreat.";
    LogPlayerLine("Cargo drop - " + text);
    ShowOwnShipMessage("Robbery!", text);
    // The trader's whole cargo, as much as the hold has room for.
    PayLoot(StowLoot(EnemyShip[Ship::CargoCapacity]));
    // Comes last, after the loot has been worked out from the trader's record in EnemyShip and
    // paid.
    LeaveCombat();
}

// "Close distance", "Break out" and "Security" succeed this often from the third turn on.
constexpr int32_t EventCounterChance = 60;
constexpr int32_t FirstCounterTurn = 3;
constexpr int32_t TraitorFromSize = 3;  // smaller ships have a computer virus instead

struct EventCounter {
    int32_t skill;
    const char* successTopic;
    const char* successText;
    const char* failureTopic;
    const char* failureText;
    const char* logPrefix;
};

// Picks the texts for one of the three skills CounterCombatEvent handles. Security falls under the
// default branch, so any further skill passed here would be given the Security texts too.
EventCounter CounterOf(int32_t skill)
{
    // Size classes 1 and 2 read about a virus, 3 and above about a traitor. The one flag picks
    // both the success and the failure text, so the story stays the same between attempts.
    const bool virus = PlayerCombatSide().SizeClass() < TraitorFromSize;
    switch (skill) {
    case Skill::CloseDistance:
        return {skill, "Closing in!", "You were able to close the distance and end the long-range engagement.",
                "Closing in failed !!", "Your attempt to close the distance has failed. Try again...",
                "Close distance - "};
    case Skill::BreakOut:
        return {skill, "Breaking out!",
                "You were able to break out and get some distance between you and the other ship.", "Breaking out!",
                "Your attempt to break out and gain some distance has failed. Try again...", "Break out - "};
    default:
        return {skill, "Security!",
                virus ? "You have found the computer virus and were able to isolate and delete it. The danger is "
                        "stopped."
                      : "Your men have found the traitor as he was just planting another explosive. In the shooting "
                        "that followed he was killed.",
                "Security!",
                virus ? "Your attempt to find the computer virus has failed. Try again."
                      : "Your attempt to find the traitor has failed. Try again.",
                "Security - "};
    }
}

// Ends the special event and takes its counter skill off the bar. Both values are cleared before
// the screen calls, so the bar and the scene are redrawn from the new state.
void EndCombatEvent()
{
    CombatEvent[CombatEv::InForce] = 0;
    SkillBar[BarSlot::EventSkill] = 0;
    CombatScreens().UpdateAbilityBar();
    CombatScreens().ArrangeCombatScene();
}

// Spends the points before looking at the turn, so an attempt in turn 1 or 2 is paid for and
// fails. The event stays in force after a failure and the skill can be tried again.
void CounterCombatEvent(int32_t skill)
{
    if (!PayPlayerActionPoints(GetPlayerSkillApCost(skill))) return;
    CombatScreens().UpdateAbilityBar();
    if (skill == Skill::Security)
        PlayAlertSound();
    else
        PlayFlySound();
    const EventCounter counter = CounterOf(skill);
    // Early in the fight the event holds whatever the roll.
    const bool success = Random(100) < EventCounterChance && CombatTurn >= FirstCounterTurn;
    // From turn 3 on, a roll of 59 ends the event and a roll of 60 does not.
    if (!success) {
        PostPlayerMessage(counter.failureTopic, counter.failureText, counter.logPrefix);
        return;
    }
    EndCombatEvent();
    LogPlayerLine(std::string(counter.logPrefix) + counter.successText);
    ShowOwnShipMessage(counter.successTopic, counter.successText);
}

// Keeps clear of the sun's eruptions for a while; the event itself goes on.
void Arithmetics()
{
    // The payment is the one condition: there is no roll, and once the points are paid the effect
    // is added. CombatEvent is left untouched, unlike in CounterCombatEvent.
    if (!PayPlayerActionPoints(GetPlayerSkillApCost(Skill::Arithmetics))) return;
    CombatScreens().UpdateAbilityBar();
    PlayAlertSound();
    AddPlayerEffect(Skill::Arithmetics);
    const std::string text = "You calculate the next sun erruption and it\u00b4s direction in order to avoid it.";
    LogPlayerLine("Arithmetics - " + text);
    ShowOwnShipMessage("Arithmetics!", text);
}

} // namespace

// Entry point for these skills. Each handler does its own checking and paying, so the caller
// passes just the skill number.
void ResolveEscapeOrEventSkill(int32_t skill)
{
    for (const EscapeRule& rule : EscapeRules)
        if (rule.skill == skill) {
            TryToEscape(rule);
            return;
        }
    switch (skill) {
    case Skill::Robbery: Robbery(); break;
    case Skill::Arithmetics: Arithmetics(); break;
    case Skill::CloseDistance:
    case Skill::BreakOut:
    case Skill::Security: CounterCombatEvent(skill); break;
    // A skill that belongs to neither group is ignored without a message or a cost.
    default: break;
    }
}

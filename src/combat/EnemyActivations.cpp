/*
 * Starts the enemy skills that work by occupying an effect slot. A table gives each skill's cost,
 * sound and wording, and one function runs them all: it looks for a running copy, a free slot and
 * a twin shield, takes the points, then announces and records the effect. IsEnemyActivation has to
 * be asked first, because EnemyActivation relies on finding a row.
 */
#include "combat/EnemyActivations.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyActionFrame.h"
#include "state/Variables.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

namespace {

enum class Sound { Ecm, Used };

struct Activation {
    int32_t skill;
    // The payment uses this number, while the bar clean-up in ResolveEnemyAction asks
    // GetEnemySkillApCost. The two have to agree on which skills are free: one that costs 0 only
    // here would stay on the bar after use.
    int32_t cost;
    Sound sound;
    const char* topic;  // null: the activation writes only its log line
    const char* text;   // the message, or the whole log line
    // Goes with panel messages only; it is empty in the rows without a topic, whose text already
    // begins with the skill's name.
    const char* logPrefix;
    int32_t excludedBy;  // the twin shield that must not be in force; 0 none
};

// Used by both taunts, as the next two texts are by both focused shields and both reflection
// shields.
const char* const TauntText = "The enemy pilot taunts you and you feel the anger rising and reducing your accuracy.";
const char* const FocusedShieldText =
    "The enemy focuses the shield to the ship parts most likely hit during the next attack.";
const char* const ReflectionText = "The enemy canalises reflective photonic particles from his engine to his shields.";

// Each skill stands here once. Twin shields exclude each other through both of their rows, because
// only the row of the skill being started is read.
const Activation Activations[] = {
    {Skill::TargetLock, 1, Sound::Ecm, nullptr, "Target lock - Enemy activates a target lock on you.", "", 0},
    {Skill::Discipline, 1, Sound::Ecm, nullptr, "Discipline - Enemy activates it´s \"discipline\" ability.", "", 0},
    {Skill::Manouvers, 1, Sound::Ecm, nullptr, "Manouvers - Enemy activates it´s \"manouver\" ability.", "", 0},
    {Skill::DoubleSpeed, 1, Sound::Used, nullptr, "Double speed - Enemy activates it´s \"double speed\" ability.", "",
     0},
    {Skill::Taunt, 1, Sound::Ecm, "Taunt !!", TauntText, "Taunt - ", 0},
    {Skill::TractorBeam, 2, Sound::Ecm, "Tractor beam !!",
     "The enemy pilot has focused you with a tractor beam! You cannot escape anymore!", "Tractor beam - ", 0},
    {Skill::EvilTaunt, 1, Sound::Ecm, "Evil Taunt !!", TauntText, "Evil taunt - ", 0},
    {Skill::Mark, 1, Sound::Ecm, "Mark !!", "The enemy pilot puts a target mark on you making it impossible to cloak!",
     "Mark - ", 0},
    {Skill::EmpResistance, 2, Sound::Ecm, "EMP resistance!!",
     "The enemy pilot manipulates his shields to resist an EMP attack.", "EMP resistance - ", 0},
    {Skill::FocusedShield, 2, Sound::Ecm, "Focused shield !!", FocusedShieldText, "Focused shield - ",
     Skill::FocusedShield2},
    {Skill::FocusedShield2, 2, Sound::Ecm, "Focused shield II !!", FocusedShieldText, "Focused shield II - ",
     Skill::FocusedShield},
    {Skill::ReflectionShield, 2, Sound::Ecm, "Reflection shield !!", ReflectionText, "Reflection shield - ",
     Skill::ReflectionShield2},
    {Skill::ReflectionShield2, 2, Sound::Ecm, "Reflection shield II !!", ReflectionText, "Reflection shield II - ",
     Skill::ReflectionShield},
    {Skill::Evading, 2, Sound::Ecm, "Evasion manouvers !!", "The enemy ships starts evasive manouvers.",
     "Evasion manouvers - ", 0},
    {Skill::SosBuoy, 2, Sound::Ecm, "Firing SOS buoy !!", "The enemy fires a SOS-buoy speeding up reinforcements.",
     "SOS buoy - ", 0},
    {Skill::RadioJammer, 2, Sound::Ecm, "Radio jammer !!", "Your reinforcements are slowed down!", "Radio jammer - ",
     0},
    {Skill::Precognition, 0, Sound::Used, nullptr, "Precognition - Enemy activates his \"precognition\" ability.", "",
     0},
    {Skill::BreakManouver, 1, Sound::Ecm, nullptr,
     "Break manouvers - Enemy activates it´s \"break manouver\" ability.", "", 0},
    {Skill::Immelmann, 1, Sound::Ecm, nullptr, "Immelmann manouvers - Enemy activates it´s \"Immelmann\" ability.",
     "", 0},
    {Skill::EcmReconfigure, 1, Sound::Used, nullptr,
     "ECM reconfigure - Enemy activates it´s \"ECM reconfigure\" ability.", "", 0},
    {Skill::EmpHardening, 1, Sound::Ecm, nullptr, "EMP hardening - Enemy activates it´s \"EMP hardening\" ability.",
     "", 0},
    {Skill::EcmReconfigure2, 1, Sound::Used, nullptr,
     "ECM reconfigure II - Enemy activates it´s \"ECM reconfigure II\" ability.", "", 0},
    {Skill::EmpHardening2, 1, Sound::Ecm, nullptr,
     "EMP hardening - Enemy activates it´s \"EMP hardening II\" ability.", "", 0},
    {Skill::Sharpshooter, 0, Sound::Ecm, nullptr, "Sharpshooter - Enemy activates it´s \"Sharpshooter\" ability.", "",
     0},
    {Skill::LaunchBombers, 3, Sound::Ecm, nullptr,
     "Launch bombers - Enemy activates it´s \"Launch bombers\" ability.", "", 0},
    {Skill::LaunchEscorts, 3, Sound::Ecm, nullptr,
     "Launch escorts - Enemy activates it´s \"Launch escorts\" ability.", "", 0},
};

const Activation* FindActivation(int32_t skill)
{
    for (const Activation& activation : Activations)
        if (activation.skill == skill) return &activation;
    return nullptr;
}

// The Immelmann turn keeps the enemy away from the player's volley for one more turn.
void DelayPlayerVolley()
{
    // Without a volley in flight there is nothing to delay and no log line. A volley two turns
    // away becomes three turns away.
    if (PlayerMissile[Missile::Flying] <= 0) return;
    ++PlayerMissile[Missile::TurnsToImpact];
    LogPlayerLine("Immelmann manouvers - Missile impact time has been increased by one turn.");
}

} // namespace

bool IsEnemyActivation(int32_t skill) { return FindActivation(skill) != nullptr; }

void EnemyActivation(int32_t skill)
{
    const Activation& activation = *FindActivation(skill);
    const CombatSide& enemy = EnemyCombatSide();
    // These refusals leave no trace: no points, no message, no wait. The free slot must be certain
    // before the payment, as AddEnemyEffect records nothing when all are taken.
    if (enemy.HasEffect(skill) || FindFreeEnemyEffect() < 1) return;
    if (activation.excludedBy != 0 && enemy.HasEffect(activation.excludedBy)) return;
    // The focused shield makes the turn wait even when its points fall short.
    if (skill == Skill::FocusedShield) {
        EnemyShip[Ship::EnemyWaitingForTimer] = 1;
        CombatScreens().StartEnemyMessageTimer();
    }
    // A successful payment also starts the wait for the message. With 1 point left a tractor beam
    // at cost 2 is refused; with 3 it goes ahead and leaves 1.
    if (!PayEnemyAction(activation.cost)) return;
    if (activation.sound == Sound::Ecm)
        PlayEcmSound();
    else
        PlayAbilityUsedSound();
    CombatScreens().UpdateAbilityBar();
    if (activation.topic)
        PostEnemyMessage(activation.topic, activation.text, activation.logPrefix);
    else
        LogEnemyLine(activation.text);
    // Follows the activation's own line, so that the log names the manoeuvre before its result.
    if (skill == Skill::Immelmann) DelayPlayerVolley();
    AddEnemyEffect(skill);
    // AddEnemyEffect draws nothing itself, unlike the player's version, so the icons are redrawn
    // here once the new effect is in its slot.
    CombatScreens().UpdateActiveEffectIcons();
    // Redrawn whether or not a volley was in the air to be delayed.
    if (skill == Skill::Immelmann) CombatScreens().UpdateMissileCounters();
}

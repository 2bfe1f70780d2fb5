#include "combat/EnemyTurn.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/NewTurn.h"
#include "combat/TurnRules.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Chances of the list's optional lines, against a draw of 1..100 ("r < 70").
constexpr int32_t UsualChance = 70;
// The escape's draw of 0..99 must be at most this.
constexpr int32_t EscapeChance = 50;
// Against a draw of 0..99, shared by both EMP steps.
constexpr int32_t EmpChance = 90;
// A player volley this close to impact is always countered.
constexpr int32_t ImminentImpact = 2;
// Players of this rank and above are never escaped from by chance.
constexpr int32_t FearedRank = 3;
// The bombers are refuelled when their effect has this many turns left or fewer.
constexpr int32_t EffectAlmostOver = 2;
// Sharpshooter is used before the guns only from the first bar slots.
constexpr int32_t SharpshooterSlots = 6;
// Missile models of the player that the enemy's tractor beam and mark leave alone.
constexpr int32_t MineModel = 7;
constexpr int32_t NuclearMineModel = 9;
// Enemy guns the special events are answered with.
constexpr int32_t LongRangeGun = 9;
constexpr int32_t CloseRangeGun = 1;
constexpr int32_t CloseRangeGun2 = 8;
constexpr int32_t MinigunSpecial = 3;
// Steps that the list skips to.
constexpr int32_t TutorialMissileStep = 19;
constexpr int32_t AfterTraderEscapeSteps = 2;
constexpr int32_t AfterGunSteps = 43;
// The last step an enemy jammed by the player's EMP still tries.
constexpr int32_t LastJamProofStep = 10;
// Tutorial steps at which the enemy fires its missiles first.
constexpr int32_t TutorialMissileStepFirst = 15;
constexpr int32_t TutorialMissileStepLast = 16;

void Perform(int32_t skill) { CombatDecisionsInForce().performEnemyAction(skill); }

int32_t& Counter() { return EnemyShip[Ship::EnemyPriorityStep]; }
bool Waiting() { return EnemyShip[Ship::EnemyWaitingForTimer] == 1; }
bool Stopped() { return Waiting() || EnemyEscapePending != 0; }

// Step n may run while the turn goes on and the counter is below n; the counter is set when it runs.
bool Reached(int32_t n) { return !Stopped() && Counter() < n; }
bool Take(int32_t n)
{
    Counter() = n;
    return true;
}

int32_t ClassValue(int32_t attribute) { return GetShipClassValue(EnemyShip[Ship::ShipClass], attribute); }
bool OnBar(int32_t skill) { return FindEnemyBarSlot(skill) > 0; }
bool PlayerHas(int32_t skill) { return PlayerCombatSkills[skill] > 0; }
bool PlayerVolleyInFlight() { return PlayerMissile[Missile::Flying] > 0; }
bool EnemyVolleyInFlight() { return EnemyMissile[Missile::Flying] > 0; }
bool PlayerVolleyImminent() { return PlayerMissile[Missile::TurnsToImpact] < ImminentImpact; }
bool Jammed() { return FindPlayerEffect(Skill::Emp) > 0 || FindPlayerEffect(Skill::Emp2) > 0; }
bool Bomber() { return ClassValue(ShipAttr::Bomber) == 1; }
bool HasGunMounts() { return ClassValue(ShipAttr::GunDamage) > 0; }
int32_t EnemyMaxShields() { return GetShipMaxShields(EnemyShip[Ship::ShipClass], EnemySide); }
int32_t Special() { return ClassValue(ShipAttr::Special); }
int32_t Kind() { return EnemyShip[Ship::EnemyKind]; }
// A fresh draw of 1..100 for a line that acts "when r < 70".
bool UsualChanceHolds() { return Random(100) + 1 < UsualChance; }

void Resolve(int32_t skill)
{
    if (OnBar(skill)) Perform(skill);
}
// "Precognition" right before the skill, when both are on the bar.
void ResolveWithPrecognition(int32_t skill)
{
    if (!OnBar(skill)) return;
    Resolve(Skill::Precognition);
    Perform(skill);
}
// "Sharpshooter" first, when the action points cover the skill, then "Precognition".
void ResolveWithSharpshooter(int32_t skill)
{
    if (!OnBar(skill)) return;
    if (OnBar(Skill::Sharpshooter) && GetEnemySkillApCost(skill) <= EnemyShip[Ship::ActionPoints])
        Perform(Skill::Sharpshooter);
    ResolveWithPrecognition(skill);
}

// The tutorial's enemy fires its missiles before anything else.
void TutorialMissiles()
{
    if (Reached(TutorialMissileStep) && TutorialActive == 1 &&
        (TutorialStep == TutorialMissileStepFirst || TutorialStep == TutorialMissileStepLast) &&
        ClassValue(ShipAttr::MissileDamage) > 0 && Take(TutorialMissileStep))
        Resolve(Skill::FireMissiles);
}

// Bombers launch first and protect their volley; "AECM missiles" guard a volley in flight.
void BomberSteps()
{
    if (Jammed()) return;
    if (Reached(1) && Bomber() && EnemyShip[Ship::MissileReload] == 0 && !EnemyVolleyInFlight() &&
        OnBar(Skill::FireMissiles) && Take(1))
        ResolveWithPrecognition(Skill::FireMissiles);
    if (Reached(2) && Bomber() && OnBar(Skill::EcmProtection) && EnemyVolleyInFlight() &&
        FindEnemyEffect(Skill::EcmProtection) == 0 && Take(2))
        ResolveWithPrecognition(Skill::EcmProtection);
    if (Reached(2) && Special() == ShipSpecial::AecmMissiles && EnemyVolleyInFlight() && Take(2))
        Perform(Skill::ShipSpecial);
}

// Traders defend first: hiding, their special, the SOS buoy, ramming or flight, then shields.
void TraderSteps()
{
    if (Kind() != EnemyKind::Trader || Jammed()) return;
    const bool noPlayerMissile = !PlayerVolleyInFlight();
    if (CombatEventInForce(CombatEventType::SpaceNebula)) {
        if (Reached(1) && Take(AfterTraderEscapeSteps) && noPlayerMissile) Resolve(Skill::HideInNebula);
    } else {
        if (Reached(1) && (Special() == ShipSpecial::ShieldPlusDevice || Special() == ShipSpecial::EngineBoosters) &&
            Take(1))
            Perform(Skill::ShipSpecial);
        if (Reached(1) && Take(1) && EnemyShip[Ship::ReinforcementCountdown] > 0) Resolve(Skill::SosBuoy);
        const bool tractorBeam = FindPlayerEffect(Skill::TractorBeam) > 0;
        if (Reached(2) && tractorBeam && Take(2)) {
            for (const int32_t ramming : {Skill::Ramming2, Skill::Ramming})
                if (!PlayerVolleyInFlight() && EnemyShip[Ship::Shields] > EnemyMaxShields() / 2)
                    ResolveWithPrecognition(ramming);
        }
        if (Reached(2) && !tractorBeam && Take(2) && noPlayerMissile) ResolveWithPrecognition(Skill::Flee);
    }
    const int32_t shields[] = {Skill::FocusedShield, Skill::FocusedShield2, Skill::ReflectionShield,
                               Skill::ReflectionShield2, Skill::Evading};
    for (int32_t step = 3; step <= 7; ++step)
        if (Reached(step) && Take(step) && !PlayerVolleyInFlight()) Resolve(shields[step - 3]);
}

// Steps 8 to 10, which an enemy jammed by the player's EMP still tries in part.
void JamProofSteps()
{
    if (Reached(8) && Take(8) && !PlayerVolleyInFlight()) Resolve(Skill::Disturb2);
    if (Reached(9) && Take(9)) Resolve(Skill::Recharge);
    if (Reached(LastJamProofStep) && (Kind() == EnemyKind::Military || Kind() == EnemyKind::Pirate) && !Jammed() &&
        PlayerHas(Skill::Flee) && Take(LastJamProofStep) && !PlayerVolleyInFlight())
        Resolve(Skill::TractorBeam);
}

// Step 13: the reconfigurations and manoeuvres, each line only while the turn has not paused.
void ReconfigurationStep()
{
    if (!Reached(13) || !Take(13)) return;
    const bool shieldsDown = EnemyShip[Ship::Shields] < EnemyMaxShields();
    for (const int32_t skill : {Skill::ShieldReconfigure2, Skill::ShieldReconfigure})
        if (!Stopped() && shieldsDown) Resolve(skill);
    for (const int32_t skill : {Skill::EcmReconfigure2, Skill::EcmReconfigure})
        if (!Stopped() && PlayerVolleyInFlight() && (PlayerVolleyImminent() || UsualChanceHolds())) Resolve(skill);
    for (const int32_t skill : {Skill::Audacity2, Skill::Audacity})
        if (!Stopped() && UsualChanceHolds()) Resolve(skill);
    const bool playerHasEmp = FindPlayerBarSlot(Skill::Emp) > 0 || FindPlayerBarSlot(Skill::Emp2) > 0;
    for (const int32_t skill : {Skill::EmpHardening2, Skill::EmpHardening})
        if (!Stopped() && playerHasEmp && UsualChanceHolds()) Resolve(skill);
    for (const int32_t skill : {Skill::BreakManouver, Skill::Immelmann})
        if (!Stopped() && UsualChanceHolds()) Resolve(skill);
}

bool TopgunWorthIt()
{
    static constexpr int32_t worth[] = {Skill::FocusBeam, Skill::DoubleSpeed, Skill::Emp, Skill::ShieldBoost,
                                        Skill::Emp2, Skill::FocusBeam2, Skill::Duelist, Skill::Precognition,
                                        Skill::Invulnerability, Skill::Sharpshooter, Skill::LaunchBombers,
                                        Skill::LaunchInterceptor, Skill::LaunchEscorts};
    return std::find(std::begin(worth), std::end(worth), EnemySkillBar[BarSlot::FirstRandom]) != std::end(worth);
}

// Step 14: duel skills and the carrier's wings, each line with its own chance.
void DuelAndCarrierStep()
{
    if (!Reached(14) || !Take(14)) return;
    const int32_t enemyBombers = FindEnemyEffect(Skill::LaunchBombers);
    const struct {
        int32_t skill;
        bool applies;
    } lines[] = {
        {Skill::Duelist, true},
        {Skill::Topgun, TopgunWorthIt()},
        {Skill::LaunchBombers, true},
        {Skill::LaunchEscorts, FindPlayerBarSlot(Skill::LaunchInterceptor) > 0 && enemyBombers > 0},
        {Skill::LaunchInterceptor, FindPlayerEffect(Skill::LaunchBombers) > 0},
        {Skill::Refueling, enemyBombers > 0 && EnemyEffects[enemyBombers][Effect::TurnsLeft] <= EffectAlmostOver},
    };
    for (const auto& line : lines)
        if (!Stopped() && line.applies && UsualChanceHolds()) ResolveWithPrecognition(line.skill);
}

// A wounded enemy facing a healthy player tries to get away, unless the player is feared.
bool EscapeWorthTrying()
{
    const int32_t playerMax = GetShipMaxShields(PlayerShip[Ship::ShipClass], PlayerSide);
    if (EnemyShip[Ship::Shields] > EnemyMaxShields() / 3 || PlayerShip[Ship::Shields] <= playerMax / 3 ||
        FindPlayerEffect(Skill::TractorBeam) > 0)
        return false;
    const bool feared = Player[PlayerF::Rank] >= FearedRank || PlayerCombatSkills[Skill::TractorBeam] != 0;
    return (feared ? 0 : Random(100)) <= EscapeChance;
}

void EscapeSteps()
{
    const int32_t escapes[] = {Skill::Cloak, Skill::Flee};
    for (int32_t step = 15; step <= 16; ++step)
        if (Reached(step) && EscapeWorthTrying() && Take(step) && !PlayerVolleyInFlight())
            ResolveWithPrecognition(escapes[step - 15]);
}

// Steps 17 and 18: ECM against the player's volley, or an Immelmann while the player's volley is
// protected (that line leaves the counter where it is).
void EcmSteps()
{
    for (int32_t step = 17; step <= 18; ++step) {
        if (!Reached(step)) continue;
        if (FindPlayerEffect(Skill::EcmProtection) > 0) {
            if (UsualChanceHolds()) Resolve(Skill::Immelmann);
            continue;
        }
        Take(step);
        if (!PlayerVolleyInFlight()) continue;
        if (Random(100) + 1 <= UsualChance || PlayerVolleyImminent() || Bomber()) {
            Resolve(Skill::Ecm);
            if (step == 18) Resolve(Skill::Ecm);
        }
    }
}

// Steps 19 and 20: "Arithmetics" against sun eruptions, otherwise the missiles.
void MissileSteps()
{
    bool arithmetics = false;
    if (Reached(19)) {
        const int32_t r = Random(100);
        if (CombatEventInForce(CombatEventType::SunEruptions) && FindEnemyEffect(Skill::Arithmetics) == 0 &&
            r < UsualChance && Take(19)) {
            arithmetics = true;
            Resolve(Skill::Arithmetics);
        }
    }
    if (!arithmetics && Reached(20) && Take(20)) ResolveWithPrecognition(Skill::FireMissiles);
}

void AttackSteps()
{
    const int32_t playerMissile = PlayerShip[Ship::MissileType];
    if (Reached(21) && PlayerHas(Skill::Flee) && Take(21) && playerMissile != MineModel &&
        playerMissile != NuclearMineModel)
        Resolve(Skill::TractorBeam);
    if (Reached(22) && PlayerHas(Skill::Cloak) && Take(22) && playerMissile != NuclearMineModel) Resolve(Skill::Mark);
    const bool minigun = FindEnemyEffect(Skill::ShipSpecial) > 0 && Special() == MinigunSpecial;
    if (Reached(23) && !minigun && Take(23)) ResolveWithSharpshooter(Skill::FocusBeam2);
    if (Reached(24) && !minigun && Take(24)) ResolveWithSharpshooter(Skill::FocusBeam);
    if (Reached(30) && Take(30)) Resolve(Skill::EmpResistance);
    if (Reached(31) && HasGunMounts() && Take(31)) Resolve(Skill::TargetLock);
    if (Reached(32) && HasGunMounts() && Take(32) && PlayerVolleyInFlight()) Resolve(Skill::Discipline);
    if (Reached(33) && Take(33) && PlayerShip[Ship::ReinforcementCountdown] > 0) Resolve(Skill::RadioJammer);
    if (Reached(34) && HasGunMounts() && Take(34)) Resolve(Skill::Manouvers);
    const int32_t boosts[] = {Skill::DoubleSpeed, Skill::Taunt, Skill::EvilTaunt};
    for (int32_t step = 35; step <= 37; ++step)
        if (Reached(step) && Take(step)) Resolve(boosts[step - 35]);
    if (Reached(38)) {
        const bool emp = Random(100) < EmpChance;
        if (emp && Take(38)) ResolveWithPrecognition(Skill::Emp);
        if (emp && Reached(39) && Take(39)) ResolveWithPrecognition(Skill::Emp2);
    }
    if (Reached(40) && Take(40)) Resolve(Skill::Recharge);
}

// Steps 41 to 50: the answer to a range event or the first shot, the scattergun and the guns.
void GunSteps()
{
    if (Reached(41)) {
        const int32_t gun = EnemyShip[Ship::GunType];
        Take(AfterGunSteps);
        if (CombatEventInForce(CombatEventType::LongRange) && gun != LongRangeGun)
            Resolve(Skill::CloseDistance);
        else if (CombatEventInForce(CombatEventType::CloseQuarters) && gun != CloseRangeGun && gun != CloseRangeGun2)
            Resolve(Skill::BreakOut);
        else
            Resolve(Skill::FireGuns);
    }
    for (int32_t step = 44; step <= 45; ++step)
        if (Reached(step) && Take(step)) Resolve(Skill::Scattergun);
    for (int32_t step = 46; step <= 50; ++step) {
        if (!Reached(step) || !Take(step)) continue;
        const int32_t* firstSlots = EnemySkillBar + 1;
        const bool sharpshooter =
            std::find(firstSlots, firstSlots + SharpshooterSlots, Skill::Sharpshooter) != firstSlots + SharpshooterSlots;
        if (sharpshooter && GetEnemySkillApCost(Skill::FireGuns) <= EnemyShip[Ship::ActionPoints])
            Perform(Skill::Sharpshooter);
        Resolve(Skill::FireGuns);
    }
}

} // namespace

bool ResumeEnemyTurn()
{
    if (!Waiting()) return false;
    EnemyShip[Ship::EnemyWaitingForTimer] = 0;
    RunEnemyTurn();
    return true;
}

void RunEnemyTurn()
{
    if (CombatDecided()) return;
    TutorialMissiles();
    BomberSteps();
    TraderSteps();
    JamProofSteps();
    if (!Jammed()) {
        if (Reached(11) && Take(11)) ResolveWithSharpshooter(Skill::Exploit);
        if (Reached(12) && Take(12)) ResolveWithSharpshooter(Skill::Exploit2);
        ReconfigurationStep();
        DuelAndCarrierStep();
        EscapeSteps();
        EcmSteps();
        MissileSteps();
        AttackSteps();
        GunSteps();
    }
    if (!Stopped() && !CombatDecided()) StartNewTurn();
}

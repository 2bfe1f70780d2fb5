// The player's missiles, ECM and launched wings. A volley is not resolved when it is fired: it is
// put in flight with its turns until impact, and a later turn start lets it hit (MissileImpacts).
#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "story/TutorialService.h"

#include <algorithm>
#include <string>

namespace {

// This rank takes one action point off a volley in MissileCost and adds RankEcmBonus in EcmChance.
constexpr int32_t HighestRank = 8;
constexpr int32_t FighterSize = 1;
// The same 2 is taken off the action point cost in MissileCost and off the reload turns in
// ReloadTurns, so changing it moves both.
constexpr int32_t FastRacksSaving = 2;
constexpr int32_t FastEcmCost = 1;
constexpr int32_t RankEcmBonus = 5;
constexpr int32_t MostChance = 90;
// Lies above MostChance on purpose: EcmChance assigns it after the cap. If Random(100) gives 0 to
// 99, the roll plus 1 is at most 100 and so stays below 101.
constexpr int32_t SureChance = 101;

// Reloads are counted in turn starts: CountDownReload takes 1 off at each. A volley fired in turn
// 3 with a reload of 4 leaves 3, 2, 1 and then 0 at the start of turn 7, when the launcher is
// ready again.
constexpr int32_t Reload = 4;
constexpr int32_t DummyReload = 2;
constexpr int32_t ProtonReload = 8;
constexpr int32_t AntiMatterReload = 100000;  // one volley a combat
constexpr int32_t ShortestReload = 2;
constexpr int32_t BomberAntiMatterReload = 8;

// Both chances are the values before InterceptorsSucceed halves them for enemy escorts, which
// makes them 30 and 40.
constexpr int32_t BomberInterceptChance = 60;
constexpr int32_t MissileInterceptChance = 80;

// The tutorial steps that end with a missile fired and with an ECM attempt.
constexpr int32_t MissileTutorialStep = 13;
constexpr int32_t EcmTutorialStep = 16;

constexpr const char* MissilePrefix = "Firing missile - ";
constexpr const char* EcmPrefix = "ECM - ";
constexpr const char* InterceptorPrefix = "Interceptors - ";
constexpr const char* RefuelingPrefix = "Refueling - ";

int32_t PlayerClass() { return PlayerShip[Ship::ShipClass]; }
// The find functions return an effect slot, and slots count from 1, so 0 means that the effect is
// not active.
bool PlayerHas(int32_t skill) { return FindPlayerEffect(skill) > 0; }
bool EnemyHas(int32_t skill) { return FindEnemyEffect(skill) > 0; }
bool SlowModel(int32_t model) { return model == MissileModel::DummyMissile || model == MissileModel::ProtonTorpedo; }
bool TutorialAt(int32_t step) { return TutorialActive == 1 && TutorialStep == step; }

// The refusals before the cost; false when the volley may not be fired.
bool MayFireMissile()
{
    // There is one PlayerMissile record, so a second volley would overwrite the turns to impact of
    // the one still in flight.
    if (PlayerMissile[Missile::Flying] > 0) {
        RefusePlayerAction("N/A", "The target computers can only guide one missile salve at a time.", MissilePrefix);
        return false;
    }
    // Without shields the shot is dropped silently: unlike the other refusals, this one shows no
    // box and writes no log line.
    if (PlayerShip[Ship::Shields] <= 0) return false;
    if (PlayerShip[Ship::MissileReload] > 0) {
        RefusePlayerAction("Reloading", "Missile launchers need a couple of turns after being fired to reload...",
                           MissilePrefix);
        return false;
    }
    if (PlayerShip[Ship::MissileType] == MissileModel::PhotonTorpedo && EnemyCombatSide().SizeClass() == FighterSize) {
        RefusePlayerAction("N/A", "Torpedos can only be used against capital ships and not against fighters.",
                           MissilePrefix);
        return false;
    }
    if (GetShipClassValue(PlayerClass(), ShipAttr::MissileDamage) == 0 &&
        FindPlayerBarSlot(Skill::LaunchBombers) == 0) {
        ShellScreens().ShowInformation("N/A", "Your ship does not have any missiles.");
        return false;
    }
    return true;
}

// Volleys are free while the bombers are out. Otherwise the reductions add up, but the price never
// falls below 1: a base of 5 with fast racks at the highest rank costs 5 - 2 - 1 = 2, and a base
// of 2 would come to -1 and is raised to 1.
int32_t MissileCost()
{
    if (PlayerHas(Skill::LaunchBombers)) return 0;
    int32_t cost = GetMissileApCost(PlayerClass(), PlayerShip[Ship::MissileType]);
    if (PlayerCombatSide().SpecialActive(ShipSpecial::FastMissileRacks)) cost -= FastRacksSaving;
    if (Player[PlayerF::Rank] == HighestRank) --cost;
    return std::max(cost, 1);
}

// Close quarters or launched bombers override everything else with 1 turn. Take a table value of
// 2, which gives turns = 3: normally the two models of SlowModel need 2 turns and the others 3,
// while at long range those two need 3 and the others 6.
int32_t TurnsToImpact(int32_t model)
{
    if (CombatEventInForce(CombatEventType::CloseQuarters) || PlayerHas(Skill::LaunchBombers)) return 1;
    const int32_t turns = GetMissileImpactTurns(PlayerClass(), model) + 1;
    if (CombatEventInForce(CombatEventType::LongRange)) return SlowModel(model) ? turns : 2 * turns;
    return SlowModel(model) ? turns - 1 : turns;
}

// With bombers out the reload is 0 except for AntiMatter, and neither the racks nor the lower
// bound apply. Otherwise fast racks turn the usual 4 into 2 and the proton torpedo's 8 into 6,
// while the dummy's 2 would become 0 and is held at 2.
int32_t ReloadTurns(int32_t model)
{
    if (PlayerHas(Skill::LaunchBombers)) return model == MissileModel::AntiMatter ? BomberAntiMatterReload : 0;
    int32_t reload = model == MissileModel::DummyMissile    ? DummyReload
                     : model == MissileModel::ProtonTorpedo ? ProtonReload
                     : model == MissileModel::AntiMatter    ? AntiMatterReload
                                                            : Reload;
    if (PlayerCombatSide().SpecialActive(ShipSpecial::FastMissileRacks)) reload -= FastRacksSaving;
    return std::max(reload, ShortestReload);
}

// The refusals run before the payment, so a volley that may not be fired costs nothing. Firing
// only fills the missile record and starts the reload; no damage is worked out here.
void FireMissiles()
{
    if (!MayFireMissile() || !PayPlayerActionPoints(MissileCost())) return;
    if (TutorialAt(MissileTutorialStep)) {
        EndTutorialStep13();
        BeginTutorialStep14();
    }
    PlayMissileSound();
    PostPlayerMessage("Firing missile !!", "You fire a missile at the enemy ship.", MissilePrefix);
    // The loaded model is read once and sets both the flight time and the reload, so the two
    // belong to the same missile.
    const int32_t model = PlayerShip[Ship::MissileType];
    PlayerMissile[Missile::Flying] = 1;
    PlayerMissile[Missile::TurnsToImpact] = TurnsToImpact(model);
    PlayerShip[Ship::MissileReload] = ReloadTurns(model);
    CombatScreens().UpdateMissileCounters();
    CombatScreens().UpdateAbilityBar();
}

// Both refusals show when both apply; false when either did.
bool MayUseEcm()
{
    bool may = true;
    if (EnemyMissile[Missile::Flying] <= 0) {
        RefusePlayerAction("No enemy missile!",
                           "The enemy has fired no missiles! There is nothing you could try to intercept with your "
                           "anti-missile ECM!",
                           EcmPrefix);
        may = false;
    }
    // Not an else branch, because this refusal has to appear beside the first one.
    if (EnemyHas(Skill::EcmProtection)) {
        RefusePlayerAction("ECM protection!",
                           "The enemy is using his ECM protection skill. You cannot ECM the enemy missile!", EcmPrefix);
        may = false;
    }
    return may;
}

// The Plasma Net now and then draws on the own shields.
void DrainPlasmaNet()
{
    if (Random(100) >= EcmModel::PlasmaNetChance) return;
    // The loss is a share of the full shields, not of what is left, and nothing stops it at 0
    // here. ResolvePlayerAction calls ResolveCombatEnd after the action, which then meets the
    // lowered value.
    PlayerShip[Ship::Shields] -=
        GetMaxShields(PlayerClass(), PlayerShip[Ship::EngineType], PlayerShip[Ship::CargoUpgrade]) /
        EcmModel::PlasmaNetShieldShare;
    CombatScreens().UpdateShieldBars();
    // Nothing is refused at this point: the call is used for its box and log line, and the ECM
    // attempt goes on.
    RefusePlayerAction("Shields lowered!",
                       "Your Plasma Net ECM requires so much energy that your shield energy is lowered!", EcmPrefix);
}

// The steps build on each other, so their order changes the result. A sum of 40 against AECM
// missiles drops to 20, the two reconfigure effects make it 22 and then 33, AntiMine against a
// mine doubles it to 66, and the highest rank adds 5 for 71. Call it once per attempt: it can
// drain shields and move the tutorial on.
int32_t EcmChance()
{
    const int32_t ecm = PlayerShip[Ship::EcmType];
    const int32_t enemyModel = EnemyShip[Ship::MissileType];
    int32_t p = GetEcmChance(PlayerClass(), ecm) + GetMissileEcmResistance(EnemyShip[Ship::ShipClass], enemyModel);
    // Subtracting the rounded-down half leaves the larger part of an odd value: 25 becomes 13.
    if (EnemyCombatSide().SpecialActive(ShipSpecial::AecmMissiles)) p -= p / 2;
    if (PlayerHas(Skill::EcmReconfigure)) p += p / 8;
    if (PlayerHas(Skill::EcmReconfigure2)) p += p / 2;
    if (ecm == EcmModel::AntiMine && (enemyModel == MissileModel::MineMk1 || enemyModel == MissileModel::NuclearMine))
        p *= 2;
    if (ecm == EcmModel::PlasmaNet) DrainPlasmaNet();
    if (Player[PlayerF::Rank] == HighestRank) p += RankEcmBonus;
    // The cap follows all bonuses, so no combination of them passes 90. The tutorial's value below
    // must stay after it, or it would be cut down too.
    p = std::min(p, MostChance);
    if (TutorialAt(EcmTutorialStep)) {
        EndTutorialStep16();
        BeginTutorialStep17();
        p = SureChance;
    }
    return p;
}

void FireEcm()
{
    // During its ECM step the tutorial moves on even when the attempt is refused, so the player is
    // not held there without a missile to mislead. An attempt that fails for lack of action points
    // leaves the step as it is.
    if (!MayUseEcm()) {
        if (TutorialAt(EcmTutorialStep)) {
            EndTutorialStep16();
            BeginTutorialStep17();
        }
        return;
    }
    const int32_t cost = PlayerCombatSide().SpecialActive(ShipSpecial::FastEcm)
                             ? FastEcmCost
                             : GetEcmApCost(PlayerClass(), PlayerShip[Ship::EcmType]);
    if (!PayPlayerActionPoints(cost)) return;
    CombatScreens().UpdateAbilityBar();
    // The chance comes first: working it out may draw the plasma net's own roll before the hit's.
    const int32_t chance = EcmChance();
    // The comparison is strict: if Random(100) gives 0 to 99, a chance of 90 succeeds for the
    // rolls 0 to 88, which is 89 in 100.
    if (Random(100) + 1 < chance) {
        PlayEcmSuccessSound();
        // Clearing Flying is what takes the volley out of play for the checks here; its other
        // fields keep their old values.
        EnemyMissile[Missile::Flying] = 0;
        PostPlayerMessage("Firing ECM !!", "Your ECM is able to mislead the enemy missile.", EcmPrefix);
    } else {
        PlayEcmSound();
        PostPlayerMessage("Firing ECM !!", "ECM fails and the enemy missile is still on track.", EcmPrefix);
    }
    CombatScreens().UpdateMissileCounters();
}

// "Launch bombers" and "Launch escorts" start their wing's effect.
void LaunchWing(int32_t skill, const std::string& name)
{
    const std::string prefix = name + " - ";
    if (PlayerHas(skill)) {
        RefuseAlreadyActive(prefix);
        return;
    }
    // The free slot is looked for first, since the payment takes the points at once. With every
    // slot in use the launch ends here, unpaid and without a message.
    if (FindFreePlayerEffect() == 0 || !PayPlayerActionPoints(GetPlayerSkillApCost(skill))) return;
    PlayAbilityUsedSound();
    LogPlayerLine(prefix + "You activate your \"" + name + "\" ability.");
    // From here on PlayerHas finds the wing. For bombers that changes the cost, flight time and
    // reload of every volley fired while the effect lasts.
    AddPlayerEffect(skill);
}

// A roll against a wing's chance, halved while the enemy's escorts fly.
bool InterceptorsSucceed(int32_t chance)
{
    // Halving comes before the cap, so a chance of 80 against escorts becomes 40.
    if (EnemyHas(Skill::LaunchEscorts)) chance /= 2;
    return Random(100) + 1 < std::min(chance, MostChance);
}

// The interceptors go for the enemy's bombers first, and for its missile only when they did not
// bring the bombers down.
void LaunchInterceptor()
{
    if (EnemyMissile[Missile::Flying] <= 0 && !EnemyHas(Skill::LaunchBombers)) {
        RefusePlayerAction("N/A", "There are no enemy bombers or missiles launched.", InterceptorPrefix);
        return;
    }
    // One payment covers both attempts below, and it is not returned when they fail.
    if (!PayPlayerActionPoints(GetPlayerSkillApCost(Skill::LaunchInterceptor))) return;
    CombatScreens().UpdateAbilityBar();
    // Success here returns at once, so an enemy missile in flight stays on its way even though the
    // bombers are gone.
    if (EnemyHas(Skill::LaunchBombers) && InterceptorsSucceed(BomberInterceptChance)) {
        PlayGunsSound();
        ConsumeEnemyEffect(Skill::LaunchBombers);
        PostPlayerMessage("Interceptors !!", "Your interceptors are able to destroy enemy bombers.", InterceptorPrefix);
        return;
    }
    // This is a fresh roll with its own chance, reached when there were no bombers or the first
    // roll failed.
    if (EnemyMissile[Missile::Flying] > 0 && InterceptorsSucceed(MissileInterceptChance)) {
        PlayGunsSound();
        EnemyMissile[Missile::Flying] = 0;
        PostPlayerMessage("Interceptors !!", "Your interceptors are able to destroy the enemy missile.",
                          InterceptorPrefix);
        CombatScreens().UpdateMissileCounters();
        return;
    }
    PlayGunsSound();
    PostPlayerMessage("Interceptors !!", "Your interceptors return unsuccessfully to your ship.", EcmPrefix);
}

// One wing returns per use, the bombers first, and its launch goes back on the bar.
void Refuel()
{
    // Remembered before the effect is removed, because the closing message still has to know which
    // wing it was.
    const bool bombers = PlayerHas(Skill::LaunchBombers);
    if (!bombers && !PlayerHas(Skill::LaunchEscorts)) {
        RefusePlayerAction("N/A",
                           "You have not launched any bombers or escort fighters, which you could refuel.",
                           RefuelingPrefix);
        return;
    }
    if (!PayPlayerActionPoints(GetPlayerSkillApCost(Skill::Refueling))) return;
    PlayAbilityUsedSound();
    const int32_t wing = bombers ? Skill::LaunchBombers : Skill::LaunchEscorts;
    // Whatever skill stood in the last random slot is overwritten. DropOldestRandomSkill moves the
    // slots along by one each turn, so an entry put here has the longest stay on the bar.
    SkillBar[BarSlot::LastRandom] = wing;
    ConsumePlayerEffect(wing);
    CombatScreens().UpdateAbilityBar();
    PostPlayerMessage("Refueling !!",
                      bombers ? "You order your bombers to return for fast refueling."
                              : "You order your escort fighters to return for fast refueling.",
                      RefuelingPrefix);
}

} // namespace

// PlayerActions.cpp lists the same six skills in its own switch, so a new missile skill needs a
// case in both places; without one here it does nothing. The action point display, the check for
// the combat's end and the automatic turn end are left to ResolvePlayerAction.
void ResolveMissileAction(int32_t skill)
{
    switch (skill) {
    case Skill::FireMissiles: FireMissiles(); break;
    case Skill::Ecm: FireEcm(); break;
    case Skill::LaunchBombers: LaunchWing(skill, "Launch bombers"); break;
    case Skill::LaunchInterceptor: LaunchInterceptor(); break;
    case Skill::LaunchEscorts: LaunchWing(skill, "Launch escorts"); break;
    case Skill::Refueling: Refuel(); break;
    default: break;
    }
}

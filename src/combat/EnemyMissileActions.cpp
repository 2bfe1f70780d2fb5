/*
 * Resolves three enemy actions around missiles in flight. A launch marks the enemy's volley as
 * flying and sets its impact and reload counters, while the ECM and the interceptors try to clear
 * the Flying mark of the player's volley. Each action checks its conditions before paying, so one
 * without a target or a ready missile costs nothing. The enemy's bombers, when out, change the
 * cost, flight time and reload of a launch alike.
 */
#include "combat/EnemyMissileActions.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/EnemyActionFrame.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {


constexpr int32_t FastEcmCost = 1;
constexpr int32_t FastRacksSaving = 2;
constexpr int32_t OrbitalTurretClass = 31;
constexpr int32_t FighterSize = 1;

constexpr int32_t Reload = 5;
constexpr int32_t DummyReload = 2;
constexpr int32_t ProtonReload = 10;
constexpr int32_t AntiMatterReload = 100000;  // one volley a combat
constexpr int32_t ShortestReload = 2;
constexpr int32_t BomberAntiMatterReload = 9;
// A volley launched at close quarters or by the bombers hits at the start of the turn after next.
constexpr int32_t ShortFlight = 2;

constexpr int32_t BomberInterceptChance = 60;
constexpr int32_t MissileInterceptChance = 80;

int32_t EnemyClass() { return EnemyShip[Ship::ShipClass]; }
bool SlowModel(int32_t model) { return model == MissileModel::DummyMissile || model == MissileModel::ProtonTorpedo; }

int32_t MissileCost()
{
    const CombatSide& enemy = EnemyCombatSide();
    if (enemy.HasEffect(Skill::LaunchBombers)) return 0;
    const int32_t cost = GetMissileApCost(EnemyClass(), EnemyShip[Ship::MissileType]);
    // The racks never make a volley give action points back.
    return enemy.SpecialActive(ShipSpecial::FastMissileRacks) ? std::max(0, cost - FastRacksSaving) : cost;
}

// Bombers and close quarters are tested first and override both the model and long range. For a
// table value of 3, a slow model takes 3 turns and the others 4; at long range that becomes 4 and
// 7.
int32_t TurnsToImpact(int32_t model)
{
    const int32_t turns = GetMissileImpactTurns(EnemyClass(), model);
    if (EnemyCombatSide().HasEffect(Skill::LaunchBombers) || CombatEventInForce(CombatEventType::CloseQuarters))
        return ShortFlight;
    if (CombatEventInForce(CombatEventType::LongRange)) return SlowModel(model) ? turns + 1 : 2 * turns + 1;
    return SlowModel(model) ? turns : turns + 1;
}

// Fast racks turn 5 into 3 and 10 into 8, while a dummy's 2 would fall to 0 and is lifted back to
// 2. With bombers out that floor does not apply: the reload is 9 for anti-matter and 0 for the
// other models.
int32_t ReloadTurns(int32_t model)
{
    const CombatSide& enemy = EnemyCombatSide();
    if (enemy.HasEffect(Skill::LaunchBombers)) return model == MissileModel::AntiMatter ? BomberAntiMatterReload : 0;
    int32_t reload = model == MissileModel::DummyMissile    ? DummyReload
                     : model == MissileModel::ProtonTorpedo ? ProtonReload
                     : model == MissileModel::AntiMatter    ? AntiMatterReload
                                                            : Reload;
    if (enemy.SpecialActive(ShipSpecial::FastMissileRacks)) reload -= FastRacksSaving;
    return std::max(reload, ShortestReload);
}

// Builds the chance in whole points, each step on the last. An ECM of 60 with a resistance value
// of 0 drops to 40, to 20 against AECM missiles, then rises to 22 and 33 with both
// reconfigurations, and to 66 for an anti-mine ECM against a mine. Call it once for each attempt,
// because the plasma net branch can take shields off the enemy.
int32_t EcmChance()
{
    const CombatSide& enemy = EnemyCombatSide();
    const CombatSide& player = PlayerCombatSide();
    const int32_t ecm = EnemyShip[Ship::EcmType];
    int32_t chance = GetEcmChance(EnemyClass(), ecm);
    chance -= chance / 3;
    chance += GetMissileEcmResistance(PlayerShip[Ship::ShipClass], PlayerShip[Ship::MissileType]);
    if (player.SpecialActive(ShipSpecial::AecmMissiles)) chance -= chance / 2;
    if (enemy.HasEffect(Skill::EcmReconfigure)) chance += chance / 8;
    if (enemy.HasEffect(Skill::EcmReconfigure2)) chance += chance / 2;
    const int32_t playerModel = PlayerShip[Ship::MissileType];
    if (ecm == EcmModel::AntiMine &&
        (playerModel == MissileModel::MineMk1 || playerModel == MissileModel::NuclearMine))
        chance *= 2;
    // The drain is rolled apart from the success of the ECM and leaves the chance untouched.
    // Another ECM model makes no roll here.
    if (ecm == EcmModel::PlasmaNet && Random(100) < EcmModel::PlasmaNetChance) {
        EnemyShip[Ship::Shields] -= GetMaxShields(EnemyClass(), EnemyShip[Ship::EngineType], EnemyShip[Ship::CargoUpgrade]) /
                                    EcmModel::PlasmaNetShieldShare;
        CombatScreens().UpdateShieldBars();
        const std::string text =
            "The enemies plasma net ECM requires so much energy that the enemy shield energy is lowered!";
        ShellScreens().ShowInformation("Shields lowered!", text);
        LogEnemyLine("ECM - " + text);
    }
    // Placed after the bonuses so that none of them can lift the chance above 0 again; the plasma
    // net may still have drained the shields by then.
    if (player.HasEffect(Skill::EcmProtection)) chance = 0;
    return std::min(chance, RollCap);
}

// A wing's chance against the player's: halved while the player's escorts fly.
int32_t InterceptChance(int32_t chance)
{
    // Escorts bring 60 against bombers down to 30, and 80 against a volley down to 40.
    if (PlayerCombatSide().HasEffect(Skill::LaunchEscorts)) chance /= 2;
    return std::min(chance, RollCap);
}

} // namespace

void EnemyFireMissiles()
{
    const int32_t model = EnemyShip[Ship::MissileType];
    // One volley at a time: the last must no longer be flying and the reload must have run down to
    // 0. A ship without shields does not launch.
    if (EnemyShip[Ship::Shields] <= 0 || EnemyMissile[Missile::Flying] != 0 || EnemyShip[Ship::MissileReload] != 0)
        return;
    if (model == MissileModel::PhotonTorpedo && GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass) == FighterSize)
        return;
    // A class without missile damage of its own may still launch if bombers are on its skill bar.
    if (GetShipClassValue(EnemyClass(), ShipAttr::MissileDamage) == 0 && FindEnemyBarSlot(Skill::LaunchBombers) == 0)
        return;
    if (!PayEnemyAction(MissileCost())) return;
    CombatScreens().UpdateAbilityBar();
    PlayMissileSound();
    PostEnemyMessage("Firing missile !!", "Enemy fires a missile at your ship.", "Firing missile - ");
    EnemyMissile[Missile::Flying] = 1;
    EnemyMissile[Missile::TurnsToImpact] = TurnsToImpact(model);
    EnemyShip[Ship::MissileReload] = ReloadTurns(model);
    CombatScreens().UpdateMissileCounters();
}

void EnemyEcm()
{
    if (PlayerMissile[Missile::Flying] <= 0 || EnemyClass() == OrbitalTurretClass) return;
    const int32_t cost = EnemyCombatSide().SpecialActive(ShipSpecial::FastEcm)
                             ? FastEcmCost
                             : GetEcmApCost(EnemyClass(), EnemyShip[Ship::EcmType]);
    if (!PayEnemyAction(cost)) return;
    CombatScreens().UpdateAbilityBar();
    const int32_t chance = EcmChance();
    if (RollBelow(chance)) {
        PlayEcmSuccessSound();
        PlayerMissile[Missile::Flying] = 0;
        PostEnemyMessage("Firing ECM !!", "Enemy ECM is able to mislead your missile.", "ECM - ");
    } else {
        PlayEcmSound();
        PostEnemyMessage("Firing ECM !!", "Enemy ECM fails and your missile is still on track.", "ECM - ");
    }
    CombatScreens().UpdateMissileCounters();
}

void EnemyLaunchInterceptor()
{
    const CombatSide& player = PlayerCombatSide();
    const bool bombersOut = player.HasEffect(Skill::LaunchBombers);
    const bool volleyClose = PlayerMissile[Missile::Flying] > 0 && PlayerMissile[Missile::TurnsToImpact] <= 1;
    // Goes on when exactly one of the two holds: bombers out, or a volley due within a turn. With
    // neither or with both it returns before paying.
    if (bombersOut == volleyClose) return;
    if (!PayEnemyAction(GetEnemySkillApCost(Skill::LaunchInterceptor))) return;
    CombatScreens().UpdateAbilityBar();
    bool success = false;
    if (bombersOut && RollBelow(InterceptChance(BomberInterceptChance))) {
        PlayGunsSound();
        player.RemoveEffect(Skill::LaunchBombers);
        PostEnemyMessage("Interceptors !!", "Enemy interceptors are able to destroy your bombers.", "Interceptors - ");
        CombatScreens().UpdateActiveEffectIcons();
        success = true;
    }
    // With bombers out this is the second try after a failed first roll, and a volley more than a
    // turn away can then be the target. One launch stops the bombers or the volley, not both.
    if (!success && PlayerMissile[Missile::Flying] > 0 && RollBelow(InterceptChance(MissileInterceptChance))) {
        PlayGunsSound();
        PlayerMissile[Missile::Flying] = 0;
        PostEnemyMessage("Interceptors !!", "Enemy interceptors are able to destroy your missile.", "Interceptors - ");
        CombatScreens().UpdateMissileCounters();
        success = true;
    }
    if (!success) {
        PlayGunsSound();
        PostEnemyMessage("Interceptors !!", "Enemy interceptors return unsuccessfully to their ship.",
                         "Interceptors - ");
    }
}

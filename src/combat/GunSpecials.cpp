/*
 * Lets the model of the gun that fired change the damage of a shot and the state around it. The
 * two public functions choose shooter, target, model and wording and pass them to one shared
 * switch, so both sides follow the same rules. Side effects are applied at once to the shooter's
 * shields and effects or to the target's missile, while the changed damage is only returned and
 * still has to be taken off the target by the caller.
 */
#include "combat/GunSpecials.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/HitChance.h"
#include "state/GameData_Equipment.h"
#include "state/Random.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <string>

namespace {

// Chances out of 100 that a special fires.
constexpr int32_t FusionChance = 5;
constexpr int32_t SuperFusionChance = 15;
constexpr int32_t DisruptorChance = 5;
constexpr int32_t GatlingChance = 10;

// The texts and the log of one side, which keep the switch free of any question about who fired.
// The leech text starts with a space because it follows a number.
struct SpecialWords {
    const char* doubleDamage;
    const char* shieldsLowered;
    const char* leechTail;
    const char* empEffect;
    const char* missileDestroyed;
    void (*log)(const std::string& line);
};

const SpecialWords PlayerWords{
    "Your fusion cannons cause double damage this time (Gun special ability)!",
    "Your SuperFusion guns require so much energy that your shield energy is lowered!",
    " pts. of shield energy leeched from the enemy shields.",
    "The impact of your disruptor beams cause an electro magnetic pulse (EMP) that stuns the enemy ship!",
    "Your barrage has hit the enemy missile and destroyed it!",
    LogPlayerLine,
};

const SpecialWords EnemyWords{
    "The enemies fusion cannons cause double damage this time (Gun special ability)!",
    "The enemies SuperFusion guns require so much energy that his shield energy is lowered!",
    " pts. of shield energy leeched from your shields.",
    "The impact of the enemy disruptor beams causes an electro magnetic pulse (EMP) that stuns your ship!",
    "The enemy barrage has hit your missile and destroyed it!",
    LogEnemyLine,
};

int32_t ApplyGunSpecial(const CombatSide& shooter, const CombatSide& target, int32_t model, const SpecialWords& words,
                        int32_t damage)
{
    TDataRow& ship = shooter.ship;
    switch (model) {
    case GunModel::Fusion:
        // The one model that needs a hit. Damage is tested first, so a miss does not even draw a
        // random number.
        if (damage <= 0 || Random(100) >= FusionChance) return damage;
        words.log(std::string("Double damage! ") + words.doubleDamage);
        return damage * 2;
    case GunModel::SuperFusion:
        if (Random(100) >= SuperFusionChance) return damage;
        // The price is a third of the damage before doubling: a shot of 90 costs the shooter 30
        // shield points and returns 180.
        ship[Ship::Shields] -= damage / 3;
        CombatScreens().UpdateShieldBars();
        words.log(std::string("Shields lowered! ") + words.shieldsLowered);
        return damage * 2;
    case GunModel::Leech: {
        const int32_t most = GetMaxShields(ship[Ship::ShipClass], ship[Ship::EngineType], ship[Ship::CargoUpgrade]);
        // A fifth of the damage is gained, up to the ship's maximum. With 480 of 500 points, a
        // shot of 150 would add 30 and stops at 500.
        ship[Ship::Shields] = std::min(ship[Ship::Shields] + damage / 5, most);
        CombatScreens().UpdateShieldBars();
        words.log("Leech: " + std::to_string(damage) + words.leechTail);
        return damage;
    }
    case GunModel::Disruptor:
        if (Random(100) >= DisruptorChance) return damage;
        // Entered on the shooter's side, which is where the stun is looked up, and independent of
        // the damage, so a miss can stun too.
        shooter.addEffect(Skill::Emp);
        PlayEmpSound();
        CombatScreens().UpdateActiveEffectIcons();
        CombatScreens().UpdateAbilityBar();
        words.log(std::string("EMP effect! ") + words.empEffect);
        return damage;
    case GunModel::Gatling:
        // Needs a missile in flight as well as the roll, but not a hit.
        if (Random(100) >= GatlingChance || target.missile[Missile::Flying] <= 0) return damage;
        target.missile[Missile::Flying] = 0;
        CombatScreens().UpdateActiveEffectIcons();
        CombatScreens().UpdateAbilityBar();
        CombatScreens().UpdateMissileCounters();
        words.log(std::string("Missile destroyed! ") + words.missileDestroyed);
        return damage;
    default:
        return damage;
    }
}

} // namespace

int32_t ApplyPlayerGunSpecial(int32_t damage)
{
    const CombatSide& player = PlayerCombatSide();
    return ApplyGunSpecial(player, EnemyCombatSide(), player.ship[Ship::GunType], PlayerWords, damage);
}

int32_t ApplyEnemyGunSpecial(int32_t damage)
{
    const CombatSide& enemy = EnemyCombatSide();
    // TurboLaser has no case in the switch, so under "Minigun" the damage passes through
    // unchanged.
    const int32_t model = enemy.SpecialActive(ShipSpecial::Minigun) ? GunModel::TurboLaser : enemy.ship[Ship::GunType];
    damage = ApplyGunSpecial(enemy, PlayerCombatSide(), model, EnemyWords, damage);
    CombatScreens().MirrorCombatPanels();
    return damage;
}

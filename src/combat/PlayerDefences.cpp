/*
 * Takes an enemy hit through the player's defences in a fixed order and returns what is left for
 * the caller to take off the player's shields. Each stage works on the damage the one before it
 * left, in whole points, so the order changes the result. A hit of 120 with both reflection and
 * both focused shields up goes 120, 110, 97, 48, 16.
 */
#include "combat/PlayerDefences.h"

#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

namespace {

constexpr int32_t ReflectionShare = 12;
constexpr int32_t ReflectionShare2 = 8;
constexpr int32_t FocusedShare = 2;
constexpr int32_t FocusedShare2 = 3;

const char* const ReflectionText = "Your shields reflect some of the damage back to the enemy ship.";
const char* const FocusedText = "Your focused shields are able to reduce the damage of the enemy fire.";

// A reflection shield keeps 1/share of the hit off the player and puts it on the enemy, unless the
// enemy's anti-phase emitter is in force.
int32_t Reflect(int32_t damage, int32_t share, const char* name)
{
    // Both sides lose by the same figure: of 100 points at share 12, 100 / 12 = 8 go to the enemy
    // and 92 stay.
    const CombatSide& enemy = EnemyCombatSide();
    int32_t reflected = damage / share;
    damage -= reflected;
    // The player's part has already been reduced, so an enemy out of phase escapes the reflected
    // points without the player taking them back.
    if (enemy.SpecialActive(ShipSpecial::AntiPhaseEmitter)) reflected = 0;
    PostPlayerMessage(std::string(name) + " !!", ReflectionText, std::string(name) + " - ");
    // There is no floor here, so the enemy's shields can drop below zero.
    EnemyShip[Ship::Shields] -= reflected;
    CombatScreens().UpdateShieldBars();
    CombatScreens().ShowEnemyShieldHit();
    return damage;
}

} // namespace

int32_t ApplyPlayerDefences(int32_t damage, FocusedShieldTopic topic)
{
    const CombatSide& player = PlayerCombatSide();
    if (player.HasEffect(Skill::ReflectionShield)) {
        player.RemoveEffect(Skill::ReflectionShield);
        damage = Reflect(damage, ReflectionShare, "Reflection shield");
    }
    if (player.HasEffect(Skill::ReflectionShield2)) {
        player.RemoveEffect(Skill::ReflectionShield2);
        damage = Reflect(damage, ReflectionShare2, "Reflection shield II");
    }
    if (player.HasEffect(Skill::FocusedShield)) {
        damage /= FocusedShare;
        player.RemoveEffect(Skill::FocusedShield);
        PostPlayerMessage("Focused shield !!", FocusedText, "Focused shield - ");
        CombatScreens().UpdateActiveEffectIcons();
    }
    if (player.HasEffect(Skill::FocusedShield2)) {
        damage /= FocusedShare2;
        player.RemoveEffect(Skill::FocusedShield2);
        PostPlayerMessage(topic == FocusedShieldTopic::TwoBlanks ? "Focused shield  II !!" : "Focused shield II !!",
                          FocusedText, "Focused shield II - ");
        CombatScreens().UpdateActiveEffectIcons();
    }
    // This stands last and drops whatever is left, so shields in force before it are used up even
    // when the final damage is 0. The emitter itself is not ended here.
    if (player.SpecialActive(ShipSpecial::AntiPhaseEmitter)) {
        damage = 0;
        PostPlayerMessage("Anti-phase emitter !!",
                          "You are in a different time/space phase and the damage is reduced to 0.",
                          "Anti-phase emitter - ");
    }
    return damage;
}

/*
 * Passes a hit on the enemy through four shield effects and then the anti-phase emitter, each step
 * working on what the step before left. With all four shields up, 120 points become 110, 97, 48
 * and at last 16, while 10 and 13 points go back to the player. A shield that acts is used up,
 * however small its share was.
 */
#include "combat/EnemyDefences.h"

#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "combat/PlayerActionFrame.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

namespace {

// These are divisors: a reflection shield sends back a twelfth or an eighth, and a focused shield
// leaves a half or a third.
constexpr int32_t ReflectionShare = 12;
constexpr int32_t ReflectionShare2 = 8;
constexpr int32_t FocusedShare = 2;
constexpr int32_t FocusedShare2 = 3;

bool EnemyHas(int32_t skill) { return EnemyCombatSide().HasEffect(skill); }

int32_t Reflect(int32_t damage, int32_t share, const char* topic, const char* logPrefix, int32_t effect)
{
    int32_t reflected = damage / share;
    damage -= reflected;
    // Runs after the subtraction, so the enemy keeps the benefit of the share even when nothing
    // comes back to the player.
    if (PlayerCombatSide().SpecialActive(ShipSpecial::AntiPhaseEmitter)) reflected = 0;
    ConsumeEnemyEffect(effect);
    PostEnemyMessage(topic, "The enemy shields reflect some of the damage back to you.", logPrefix);
    PlayerShip[Ship::Shields] -= reflected;
    CombatScreens().UpdateShieldBars();
    CombatScreens().ShowPlayerShieldHit();
    return damage;
}

int32_t Focus(int32_t damage, int32_t share, const char* topic, const char* logPrefix, int32_t effect)
{
    ConsumeEnemyEffect(effect);
    PostEnemyMessage(topic, "The enemies focused shields are able to reduce the damage of your fire.", logPrefix);
    return damage / share;
}

} // namespace

int32_t ApplyEnemyDefences(int32_t d)
{
    if (EnemyHas(Skill::ReflectionShield))
        d = Reflect(d, ReflectionShare, "Reflection shield !!", "Reflection shield - ", Skill::ReflectionShield);
    if (EnemyHas(Skill::ReflectionShield2))
        d = Reflect(d, ReflectionShare2, "Reflection shield II !!", "Reflection shield II - ",
                    Skill::ReflectionShield2);
    if (EnemyHas(Skill::FocusedShield))
        d = Focus(d, FocusedShare, "Focused shield !!", "Focused shield - ", Skill::FocusedShield);
    if (EnemyHas(Skill::FocusedShield2))
        d = Focus(d, FocusedShare2, "Focused shield II !!", "Focused shield II - ", Skill::FocusedShield2);
    // Stands last, so the shields before it have already been used up and have sent their share
    // back when the damage drops to 0.
    if (EnemyCombatSide().SpecialActive(ShipSpecial::AntiPhaseEmitter)) {
        d = 0;
        PostEnemyMessage("Anti-phase emitter !!",
                         "The enemy is in a different time/space phase and the damage is reduced to 0.",
                         "Anti-phase emitter - ");
    }
    return d;
}

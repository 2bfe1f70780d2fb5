/*
 * Applies the damage and effects that strike the two ships besides missiles: reinforcement
 * squadrons and the hazards of the special event. ResolveReinforcements lets squadrons already
 * present attack before it runs the countdowns, while ResolveEventHazards asks which event is in
 * force and calls the matching routine. Both change PlayerShip, EnemyShip and the effects of the
 * two combat sides directly. Shields may fall to zero or below here without ending the combat,
 * which is left to ResolveCombatEnd.
 */
#include "combat/CombatHazards.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "state/Abilities.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <string>

namespace {

constexpr int32_t ReinforcementAttackChance = 60;
constexpr int32_t ReinforcementDamagePerSize = 10;
constexpr int32_t SosFactor = 3;
constexpr int32_t CollisionChance = 30;
// Taken off the chance once for each kind of protection Collide finds, so one kind leaves 20 in
// 100 and three leave none.
constexpr int32_t CollisionProtection = 10;
constexpr int32_t AsteroidDamagePerSize = 30;
constexpr int32_t MineDamagePerSize = 50;
constexpr int32_t EruptionChance = 30;
constexpr int32_t TraitorChance = 30;
constexpr int32_t TraitorApLoss = 2;
constexpr int32_t SmallShipSize = 2;   // the traitor of a small ship is a computer virus
// Guns that keep a ship clear of rocks and mines.
constexpr int32_t AgileGun = 1;
constexpr int32_t AgileGun2 = 8;


// Integer division drops the half point of an odd value: 45 gives 45 + 22 = 67.
int32_t HalfAgain(int32_t damage) { return damage + damage / 2; }

// onPlayer tells which ship was hit. Lower the shields before calling this, since the bars are
// updated here.
void ShowShieldHit(bool onPlayer)
{
    if (onPlayer)
        CombatScreens().ShowPlayerShieldHit();
    else
        CombatScreens().ShowEnemyShieldHit();
    CombatScreens().UpdateShieldBars();
}

// True when the player's ship is in a capital system owned by the given faction. The range test
// comes first because a ship outside the system slots has no row in StarSystems to read.
bool PlayerHomeCapitalOf(int32_t faction)
{
    const int32_t system = PlayerShip[Ship::System];
    if (system < 0 || system >= SystemSlots) return false;
    const int32_t type = StarSystems[system][Sys::Type];
    return (type == Sys::LocalCapital || type == Sys::Capital) && StarSystems[system][Sys::Owner] == faction;
}

void PlayerReinforcementsAttack()
{
    const CombatSide& player = PlayerCombatSide();
    // The roll is drawn only when the effect is present; a result of 0 to 59 lets the squadron
    // attack.
    if (!player.HasEffect(Skill::Reinforcements) || !(Random(100) < ReinforcementAttackChance)) return;
    int32_t damage = player.SizeClass() * ReinforcementDamagePerSize;
    if (player.HasEffect(Skill::SosBuoy)) damage *= SosFactor;
    // Combat patrol adds half twice, rounding down each time: a size 3 ship with an SOS buoy has
    // 30 * 3 = 90, then 135, then 202.
    if (PlayerHasAbility(Ability::CombatPatrol)) damage = HalfAgain(HalfAgain(damage));
    EnemyShip[Ship::Shields] -= damage;
    ShowShieldHit(false);
    PlayGunsSound();
    PostPlayerMessage("Reinforcements !!",
                      "Your reinforcements cause " + std::to_string(damage) + " pts. of damage on the enemy ship.",
                      "Reinforcements - ");
}

void EnemyReinforcementsAttack()
{
    const CombatSide& enemy = EnemyCombatSide();
    if (!enemy.HasEffect(Skill::Reinforcements) || !(Random(100) < ReinforcementAttackChance)) return;
    int32_t damage = enemy.SizeClass() * ReinforcementDamagePerSize;
    if (enemy.HasEffect(Skill::SosBuoy)) damage *= SosFactor;
    if (EnemyShip[Ship::EnemyKind] == EnemyKind::Trader) damage = HalfAgain(damage);
    // The two bonuses stack: a size 3 trader fighting at a capital of its own faction deals 30,
    // then 45, then 67.
    if (PlayerHomeCapitalOf(EnemyShip[Ship::Faction])) damage = HalfAgain(damage);
    // Zeroed after the bonuses; the hit is still shown and reported, with 0 points.
    if (PlayerCombatSide().SpecialActive(ShipSpecial::AntiPhaseEmitter)) damage = 0;
    PlayerShip[Ship::Shields] -= damage;
    ShowShieldHit(true);
    PlayGunsSound();
    PostEnemyMessage("Reinforcements !!",
                     "The enemy reinforcements cause " + std::to_string(damage) + " pts. of damage on your ship.",
                     "Reinforcements - ");
}

// Reinforcements arrive only in the turn their countdown runs out; without a free effect slot they
// are retried the next turn.
void CountDown(const CombatSide& side, const CombatSide& opponent, bool forPlayer)
{
    // A reference, so the steps below change the ship's record itself.
    int32_t& countdown = side.ship[Ship::ReinforcementCountdown];
    if (countdown <= 0) return;
    --countdown;
    // The buoy doubles the pace, but not at 0: a count below zero would miss the arrival test.
    if (side.HasEffect(Skill::SosBuoy) && countdown > 0) --countdown;
    // The jammer gives back one step. Without a buoy the countdown stands still, and a count of 1
    // returns to 1 even with a buoy, so nothing arrives while the jamming lasts.
    if (opponent.HasEffect(Skill::RadioJammer)) ++countdown;
    if (countdown != 0) return;
    if (side.findFreeEffect() == 0) {
        // Back to 1 so that the next call reaches 0 and looks for a slot again; left at 0, the
        // countdown would be skipped by the test at the top.
        countdown = 1;
        return;
    }
    PlayEcmSound();
    if (forPlayer)
        PostPlayerMessage("Reinforcements !!", "A squadron of friendly fighters arrives to help you.", "Reinforcements - ");
    else
        PostEnemyMessage("Reinforcements !!", "A squadron of enemy fighters arrives to help your opponent.",
                         "Reinforcements - ");
    side.addEffect(Skill::Reinforcements);
}

void Collide(const CombatSide& side, bool isPlayer, bool mines)
{
    int32_t chance = CollisionChance;
    if (side.HasEffect(Skill::Manouvers)) chance -= CollisionProtection;
    // The two shield effects count as one protection: having both takes off 10, not 20.
    if (side.HasEffect(Skill::FocusedShield) || side.HasEffect(Skill::FocusedShield2)) chance -= CollisionProtection;
    if (side.HasEffect(Skill::Evading)) chance -= CollisionProtection;
    const int32_t gun = side.ship[Ship::GunType];
    if (gun == AgileGun || gun == AgileGun2) chance -= CollisionProtection;
    // The roll is drawn even when protection has brought the chance to 0 or below; all four kinds
    // together give 30 - 40 = -10.
    if (!(Random(100) < chance && chance > 0)) return;
    int32_t damage = side.SizeClass() * (mines ? MineDamagePerSize : AsteroidDamagePerSize);
    if (side.SpecialActive(ShipSpecial::AntiPhaseEmitter)) damage = 0;
    side.ship[Ship::Shields] -= damage;
    ShowShieldHit(isPlayer);
    PlayEncounterSound();
    const std::string cause = mines ? "Collisions with a space mine cause " : "Collisions with an asteroid cause ";
    const std::string topic = mines ? "Mines !!" : "Asteroids !!";
    const std::string prefix = mines ? "Mines - " : "Asteroids - ";
    const std::string points = std::to_string(damage) + " pts. of damage on ";
    if (isPlayer)
        PostEnemyMessage(topic, cause + points + "your ship.", prefix);
    else
        PostPlayerMessage(topic, cause + points + "the enemy ship.", prefix);
}

void Jammed()
{
    PlayEmpSound();
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateActiveEffectIcons();
}

void SunEruptions()
{
    // Arithmetics skips the roll as well as the hit, and leaves only a log line without a panel
    // message.
    if (PlayerCombatSide().HasEffect(Skill::Arithmetics)) {
        LogEnemyLine("Sun erruptions - You calculate the next sun erruptions and avoid any EMP hit.");
    } else if (Random(100) < EruptionChance) {
        // An effect is held by the side it serves, so jamming the player means adding Emp to the
        // enemy's effects.
        EnemyCombatSide().addEffect(Skill::Emp);  // the player is jammed
        Jammed();
        PostEnemyMessage("EMP !!", "The sun erruptions hit you. Your systems are jammed!", "Sun erruptions - ");
    }
    if (EnemyCombatSide().HasEffect(Skill::Arithmetics)) {
        LogPlayerLine("Sun erruptions - The enemy calculates the next sun erruptions and avoids any EMP hit.");
    } else if (Random(100) < EruptionChance) {
        PlayerCombatSide().addEffect(Skill::Emp);  // the enemy is jammed
        Jammed();
        PostPlayerMessage("EMP !!", "The sun erruptions hit the enemy. His systems are jammed!", "Sun erruptions - ");
    }
}

void Traitor()
{
    // Both numbers are drawn before the chance is tested, so a call uses two draws whether or not
    // the traitor acts.
    const int32_t r = Random(100);
    const int32_t deed = Random(3) + 1;
    if (!(r < TraitorChance)) return;
    const bool virus = PlayerCombatSide().SizeClass() <= SmallShipSize;
    const std::string culprit = virus ? "The computer virus has " : "The traitor has ";
    std::string text;
    switch (deed) {
    case 1:
        EnemyCombatSide().addEffect(Skill::Emp);  // the player is jammed
        Jammed();
        text = "jammed your systems with an electro magnetic pulse (EMP).";
        break;
    case 2:
        // A tenth, rounded down: 95 points lose 9 and keep 86, and 1 to 9 points lose nothing.
        PlayerShip[Ship::Shields] -= PlayerShip[Ship::Shields] / 10;
        CombatScreens().UpdateShieldBars();
        text = "lowered your shields!";
        break;
    default:
        PlayerShip[Ship::ActionPoints] -= TraitorApLoss;
        CombatScreens().UpdateActionPointDisplay();
        text = "crashed your systems costing you action-points (AP).";
        break;
    }
    PostEnemyMessage(virus ? "Virus !!" : "Traitor !!", culprit + text, "Traitor - ");
}

} // namespace

void ResolveReinforcements()
{
    // Attacks come before the countdowns, so a squadron that arrives now attacks on the next call
    // at the earliest.
    PlayerReinforcementsAttack();
    EnemyReinforcementsAttack();
    CountDown(PlayerCombatSide(), EnemyCombatSide(), true);
    CountDown(EnemyCombatSide(), PlayerCombatSide(), false);
    CombatScreens().UpdateReinforcementRadar();
}

void ResolveEventHazards()
{
    const bool asteroids = CombatEventInForce(CombatEventType::Asteroids);
    if (asteroids || CombatEventInForce(CombatEventType::Mines)) {
        // The last argument is true for mines; should both events be in force, asteroids take
        // precedence.
        Collide(PlayerCombatSide(), true, !asteroids);
        Collide(EnemyCombatSide(), false, !asteroids);
    }
    if (CombatEventInForce(CombatEventType::SunEruptions)) SunEruptions();
    if (CombatEventInForce(CombatEventType::Traitor)) Traitor();
}

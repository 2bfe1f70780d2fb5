/*
 * Brings the missile volleys of both sides one step further and settles those that arrive, then
 * separately handles the cruise missile. A single routine serves both directions, with attacker
 * and defender swapped: a volley in flight closes in, may blow up early, and otherwise strikes
 * once its turns have run out. Damage passes through the defender's shields and effects, and part
 * of it can return to the attacker. The cruise missile depends on the turn number alone and
 * bypasses all of this.
 */
#include "combat/MissileImpacts.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSide.h"
#include "combat/CombatState.h"
#include "state/GameData_Equipment.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

#include <string>

namespace {

constexpr int32_t PythonMissile = 1;
constexpr int32_t Mine = 7;
constexpr int32_t EmpMissile = 8;
constexpr int32_t NuclearMine = 9;
constexpr int32_t EarlyDetonationChance = 5;   // Random(100) <= 5
constexpr int32_t ShieldCodesFactor = 3;
constexpr int32_t MostRadiationDraws = 1000;
constexpr int32_t CruiseMissileClass = 28;
constexpr int32_t CruiseMissileTurn = 6;
constexpr int32_t CruiseMissileDamage = 100000;

// A volley of one side against the other; the player's and the enemy's differ in their texts and
// in a few rules.
struct Volley {
    // References to the two sides, so a Volley must not outlive them. The methods are const and
    // still change ships and missiles, because the sides hold those rows by reference as well.
    const CombatSide& attacker;
    const CombatSide& defender;
    bool playerFires;

    void Post(bool onPlayerPanel, const std::string& topic, const std::string& text, const std::string& prefix) const
    {
        if (onPlayerPanel)
            PostPlayerMessage(topic, text, prefix);
        else
            PostEnemyMessage(topic, text, prefix);
    }
    void ShowHitOnDefender() const
    {
        if (playerFires)
            CombatScreens().ShowEnemyShieldHit();
        else
            CombatScreens().ShowPlayerShieldHit();
        CombatScreens().UpdateShieldBars();
    }

    // Mines drift until the target pulls them in; every other volley closes in each turn.
    void Fly() const
    {
        TDataRow& missile = attacker.missile;
        const int32_t model = attacker.ship[Ship::MissileType];
        // For the player only Mine is held back; the player's NuclearMine takes the last branch
        // and counts down every turn.
        if (playerFires && model == Mine) {
            if (defender.HasEffect(Skill::TractorBeam)) {
                --missile[Missile::TurnsToImpact];
                // The beam is spent by pulling, so each further step of the mine needs a new one.
                defender.RemoveEffect(Skill::TractorBeam);
                LogEnemyLine("Mine - The enemy tractor beam has been deactivated.");
                CombatScreens().ShowEnemyMessage("Tractor beam off !!", "The tractor beam has been deactivated.");
            }
        } else if (!playerFires && (model == Mine || model == NuclearMine)) {
            // Unlike the enemy's beam above, the player's stays active and pulls again next turn.
            // A nuclear mine also closes in on a marked player, but by one step even if both
            // effects are present.
            if (defender.HasEffect(Skill::TractorBeam) || (model == NuclearMine && defender.HasEffect(Skill::Mark)))
                --missile[Missile::TurnsToImpact];
        } else {
            --missile[Missile::TurnsToImpact];
        }
        CombatScreens().UpdateMissileCounters();
    }

    bool DetonatesEarly() const
    {
        // Tested after the flight step, so a missile arriving this turn can no longer fail. The
        // roll comes last and is drawn only for a Python missile still on its way.
        if (attacker.ship[Ship::MissileType] != PythonMissile || attacker.missile[Missile::TurnsToImpact] <= 0 ||
            !(Random(100) <= EarlyDetonationChance))
            return false;
        LogPlayerLine(playerFires ? "Your Python missile detonates early. No damage caused."
                                  : "Enemy Python missile detonates early. No damage caused.");
        attacker.missile[Missile::Flying] = 0;
        CombatScreens().UpdateMissileCounters();
        return true;
    }

    // Part of the damage goes back to the shooter, and the shield is spent.
    int32_t Reflect(int32_t damage, int32_t shield, int32_t divisor) const
    {
        if (!defender.HasEffect(shield)) return damage;
        // With a divisor of 12, damage of 240 sends 20 back and lets 220 through.
        int32_t reflected = damage / divisor;
        damage -= reflected;
        // Cancels only what would return to the player. The enemy still receives the reduced
        // damage, and the shield is still used up.
        if (playerFires && attacker.SpecialActive(ShipSpecial::AntiPhaseEmitter)) reflected = 0;
        defender.RemoveEffect(shield);
        if (playerFires)
            PostEnemyMessage("Reflection shield !!", "The enemy shields reflect some of the damage back to you.",
                             "Reflection shield - ");
        else
            PostPlayerMessage("Reflection shield !!", "Your shields reflect some of the damage back to the enemy ship.",
                              "Reflection shield - ");
        attacker.ship[Ship::Shields] -= reflected;
        CombatScreens().UpdateShieldBars();
        return damage;
    }

    int32_t Focus(int32_t damage, int32_t shield, int32_t divisor, bool usedUp) const
    {
        if (!defender.HasEffect(shield)) return damage;
        // The first kind of focused shield is gone after one missile; the second stays and weakens
        // later ones too.
        if (usedUp) defender.RemoveEffect(shield);
        Post(!playerFires, "Focused shield !!",
             playerFires ? "The enemies focused shields are able to reduce the damage of your fire."
                         : "Your focused shields are able to reduce the damage of the enemy fire.",
             "Focused shield - ");
        return damage / divisor;
    }

    int32_t Damage() const
    {
        int32_t damage = GetMissileDamage(attacker.ship[Ship::ShipClass], attacker.ship[Ship::MissileType]);
        // Each pass takes a quarter of what is left, and the passes number one more than the
        // action points left. With 2 points, 1000 falls to 750, 563 and 423.
        if (defender.HasEffect(Skill::Invulnerability) && defender.ship[Ship::ActionPointsLeft] > 0)
            for (int32_t round = 0; round <= defender.ship[Ship::ActionPointsLeft]; ++round) damage -= damage / 4;
        // The shields work one after another on what remains. With both reflection shields, 240
        // becomes 220 and then 193; the first focused shield leaves 96 and the second 32.
        damage = Reflect(damage, Skill::ReflectionShield, 12);
        damage = Reflect(damage, Skill::ReflectionShield2, 8);
        damage = Focus(damage, Skill::FocusedShield, 2, true);
        damage = Focus(damage, Skill::FocusedShield2, 3, false);
        if (playerFires && CombatEvent[CombatEv::InForce] == 1 && CombatEvent[CombatEv::Type] == CombatEventType::ShieldCodes) {
            LogPlayerLine("Shield codes - Your missile is calibrated to the enemy shield codes multiplying your damage!");
            // Replaces everything reckoned above, although shields spent and damage reflected on
            // the way stay as they are. An enemy with 200 shield points takes 600 and ends at
            // -400.
            damage = ShieldCodesFactor * defender.ship[Ship::Shields];
        }
        // Stands last so that it overrides every earlier step. The impact itself still takes
        // place, with 0 damage, and an EMP or radiation still follows.
        if (!playerFires && defender.SpecialActive(ShipSpecial::AntiPhaseEmitter)) damage = 0;
        return damage;
    }

    // Kills among the defender's crewmen, officers, marines and pirates; returns the kills drawn.
    int32_t Irradiate() const
    {
        TDataRow& ship = defender.ship;
        const int32_t crew = ship[Ship::Crewmen] + ship[Ship::Officers] + ship[Ship::Marines] + ship[Ship::Pirates];
        // A crew of 200 gives a random part below 50 plus a fixed 20, so 20 to 69 kills.
        const int32_t drawn = Random(crew / 4) + crew / 10;
        int32_t left = drawn;
        // Draws that land on an empty group count towards the limit, which ends the loop even when
        // too few crew are left to reach the number drawn.
        for (int32_t draw = 0; draw < MostRadiationDraws && left > 0; ++draw) {
            // Relies on the four groups summed above lying in consecutive fields from Crewmen on.
            // The reference lets the decrement reach the ship itself.
            int32_t& group = ship[Ship::Crewmen + Random(4)];
            if (group > 0) {
                --group;
                --left;
            }
        }
        return drawn;
    }

    void Impact() const
    {
        const int32_t damage = Damage();
        // Taken off before the display call, which redraws the shield bars from the new value.
        defender.ship[Ship::Shields] -= damage;
        ShowHitOnDefender();
        PlayMissileExplosionSound();
        const std::string points = std::to_string(damage) + " pts. of damage caused.";
        if (playerFires)
            PostPlayerMessage("Missile hit !!", "Your missile hits the enemy. " + points, "Missile hit - ");
        else
            PostEnemyMessage("Missile hit !!", "You are hit by a missile. " + points, "Missile hit - ");
        // Ends the volley; otherwise it would strike again at the next call, as its turns stay at
        // zero or below.
        attacker.missile[Missile::Flying] = 0;
        CombatScreens().UpdateMissileCounters();

        const int32_t model = attacker.ship[Ship::MissileType];
        if (model == EmpMissile) {
            attacker.addEffect(Skill::Emp);  // the defender is jammed
            LogEnemyLine("The missile causes an EMP effect.");
            PlayEmpSound();
        }
        if (model == NuclearMine) {
            const std::string kills = std::to_string(Irradiate());
            if (playerFires)
                LogPlayerLine("Nuclear radiation from your nuclear mine kills " + kills + " enemy crewmen.");
            else
                LogEnemyLine("Nuclear radiation from the enemies nuclear mine kills " + kills + " of your crewmen.");
        }
    }

    void Resolve() const
    {
        // Nothing in flight means no step, no roll and no message.
        if (attacker.missile[Missile::Flying] <= 0) return;
        Fly();
        if (DetonatesEarly()) return;
        if (attacker.missile[Missile::TurnsToImpact] <= 0) Impact();
    }
};

} // namespace

void ResolveMissileVolleys()
{
    // The player's volley is settled completely before the enemy's, so its losses and used-up
    // effects already apply to the second one.
    Volley{PlayerCombatSide(), EnemyCombatSide(), true}.Resolve();
    Volley{EnemyCombatSide(), PlayerCombatSide(), false}.Resolve();
}

void ResolveCruiseMissile()
{
    // Holds from turn 6 onwards and not just on that turn, so each later call strikes again.
    if (EnemyShip[Ship::ShipClass] != CruiseMissileClass || CombatTurn < CruiseMissileTurn) return;
    // Goes straight to the shields without the reductions in Volley, so neither reflection,
    // focused shields nor invulnerability soften it.
    PlayerShip[Ship::Shields] -= CruiseMissileDamage;
    CombatScreens().ShowPlayerShieldHit();
    CombatScreens().UpdateShieldBars();
    PlayMissileExplosionSound();
    PostEnemyMessage("Missile hit !!",
                     "You are hit by the missile. " + std::to_string(CruiseMissileDamage) + " pts. of damage caused.",
                     "Interplanetary missile hit - ");
}

/*
 * Runs the hazards that strike between the ships' own actions: reinforcements on either side and
 * the dangers of the special event. Each test sets up effects, ship fields or an event, calls the
 * resolving function many times or once per case, and reads the result from the shields, effect
 * slots, countdowns and action points. Chances are checked by counting hits against an expected
 * number with a tolerance, exact damage by comparing with refilled shields. The log gathers lines
 * over all cases of a test, and the closing checks search it as a whole.
 */
#include "combat/CombatFixture.h"
#include "combat/CombatHazards.h"
#include "combat/CombatLog.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t Frigate = 9;   // size 3
// Far above any single hit tested here, so a loss is never cut short by shields running out, and a
// tenth of it is a whole number.
constexpr int32_t Shields = 5000;

class CombatHazards : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        ClearCombatLog();
        PlayerShip[Ship::ShipClass] = Frigate;
        EnemyShip[Ship::InPlay] = 1;
        EnemyShip[Ship::ShipClass] = Frigate;
        EnemyShip[Ship::EnemyKind] = EnemyKind::Military;
        // A countdown of -1 means none are in reach, so no reinforcements arrive unless a test
        // sets them up.
        PlayerShip[Ship::ReinforcementCountdown] = EnemyShip[Ship::ReinforcementCountdown] = -1;
        // The base fixture does not clear the event row, so an earlier test's event could
        // otherwise still be in force.
        CombatEvent.fill(0);
    }
    void Refill()
    {
        PlayerShip[Ship::Shields] = EnemyShip[Ship::Shields] = Shields;
    }
    static void StartEvent(int32_t type)
    {
        CombatEvent[CombatEv::InForce] = 1;
        CombatEvent[CombatEv::Type] = type;
    }
    static bool Logged(const std::string& text) { return CombatLogText().find(text) != std::string::npos; }
};

} // namespace

TEST_F(CombatHazards, ReinforcementsHitHarderWithSosPatrolsAndAtHome)
{
    struct Case {
        const char* name;
        bool playerSide, sos, combatPatrol, trader, homeCapital;
        int32_t damage;
    };
    // An SOS buoy alone triples the plain 30 to 90, and a combat patrol on top brings it to 202.
    const Case cases[] = {
        {"player", true, false, false, false, false, 30},
        {"player with SOS and combat patrol", true, true, true, false, false, 202},
        {"enemy", false, false, false, false, false, 30},
        {"enemy trader at its capital", false, false, false, true, true, 67},
        {"enemy with SOS", false, true, false, false, false, 90},
    };
    for (const Case& c : cases) {
        ClearAllEffects();
        std::fill(PlayerAbilities, PlayerAbilities + AbilitySlots, 0);
        if (c.combatPatrol) PlayerAbilities[Ability::CombatPatrol] = 1;
        EnemyShip[Ship::EnemyKind] = c.trader ? EnemyKind::Trader : EnemyKind::Military;
        EnemyShip[Ship::Faction] = 2;
        // Only the capital case makes the system's owner match the enemy's faction 2; the others
        // get owner 3 and a mining system.
        StarSystems[HomeSystem][Sys::Owner] = c.homeCapital ? 2 : 3;
        StarSystems[HomeSystem][Sys::Type] = c.homeCapital ? Sys::Capital : Sys::Mining;
        void (*add)(int32_t) = c.playerSide ? AddPlayerEffect : AddEnemyEffect;
        add(Skill::Reinforcements);
        if (c.sos) add(Skill::SosBuoy);
        int32_t attacks = 0;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            SeedRandom(seed);
            Refill();
            ResolveReinforcements();
            // The loss is read from the ship opposite the side that has the reinforcements.
            const int32_t loss = Shields - (c.playerSide ? EnemyShip : PlayerShip)[Ship::Shields];
            if (loss == 0) continue;
            ++attacks;
            EXPECT_EQ(loss, c.damage) << c.name;
        }
        // About 60 percent of the 200 seeds should bring an attack, so 120, give or take 25.
        EXPECT_NEAR(attacks, 120, 25) << c.name;
    }
    EXPECT_TRUE(Logged("Reinforcements - Your reinforcements cause 202 pts. of damage on the enemy ship."));
    EXPECT_TRUE(Logged("Reinforcements - The enemy reinforcements cause 90 pts. of damage on your ship."));
}

TEST_F(CombatHazards, ReinforcementCountdownsArriveOnceAndWaitForAFreeSlot)
{
    struct Case {
        const char* name;
        int32_t countdown;
        bool sos, jammed, slotsFull;
        int32_t after;
        bool arrived;
    };
    // The countdown falls by 1 a turn, or by 2 with an SOS buoy, so 5 becomes 3 and 2 becomes 0.
    // With no free slot it waits at 1 to try again, and at 0 nothing arrives a second time.
    const Case cases[] = {
        {"none in reach", -1, false, false, false, -1, false},
        {"on the way", 5, false, false, false, 4, false},
        {"SOS buoy speeds them", 5, true, false, false, 3, false},
        {"jammer holds them", 5, false, true, false, 5, false},
        {"arriving", 1, false, false, false, 0, true},
        {"arriving with SOS", 2, true, false, false, 0, true},
        {"no room yet", 1, false, false, true, 1, false},
        {"already here", 0, false, false, false, 0, false},
    };
    // The player's rounds end with the countdown at 0, which no longer moves, so it does not
    // disturb the enemy's rounds.
    for (bool player : {true, false}) {
        for (const Case& c : cases) {
            ClearAllEffects();
            TDataRow& ship = player ? PlayerShip : EnemyShip;
            TDataRow* own = player ? PlayerEffects : EnemyEffects;
            ship[Ship::ReinforcementCountdown] = c.countdown;
            if (c.sos) (player ? AddPlayerEffect : AddEnemyEffect)(Skill::SosBuoy);
            // The jammer goes into the opponent's slots, as it is the other side that holds up
            // these reinforcements.
            if (c.jammed) (player ? AddEnemyEffect : AddPlayerEffect)(Skill::RadioJammer);
            if (c.slotsFull)
                for (int slot = 1; slot <= LastEffectSlot; ++slot) own[slot][Effect::Active] = 1;
            ResolveReinforcements();
            EXPECT_EQ(ship[Ship::ReinforcementCountdown], c.after) << c.name << " player " << player;
            const int32_t slot = player ? FindPlayerEffect(Skill::Reinforcements) : FindEnemyEffect(Skill::Reinforcements);
            // With full slots the left side is false whatever the search finds, so that case rests
            // on the countdown check above.
            EXPECT_EQ(slot > 0 && !c.slotsFull, c.arrived) << c.name << " player " << player;
            if (c.arrived) {
                EXPECT_EQ(own[slot][Effect::TurnsLeft], 10000);
            }
        }
    }
    EXPECT_TRUE(Logged("Reinforcements - A squadron of friendly fighters arrives to help you."));
    EXPECT_TRUE(Logged("Reinforcements - A squadron of enemy fighters arrives to help your opponent."));
}

TEST_F(CombatHazards, AsteroidsAndMinesCollideUnlessTheShipIsNimble)
{
    struct Case {
        const char* name;
        int32_t event;
        std::vector<int32_t> playerEffects;
        int32_t playerGun;
        int32_t damage, chance;
    };
    // The chance starts at 30 percent. Manouvers alone takes off 10, evading with gun 8 takes off
    // 20, and all of them with the focused shield and gun 1 bring it to 0.
    const Case cases[] = {
        {"asteroids", CombatEventType::Asteroids, {}, 0, 90, 30},
        {"mines", CombatEventType::Mines, {}, 0, 150, 30},
        {"manouvers", CombatEventType::Asteroids, {Skill::Manouvers}, 0, 90, 20},
        {"nimble gun and evading", CombatEventType::Mines, {Skill::Evading}, 8, 150, 10},
        {"everything", CombatEventType::Asteroids, {Skill::Manouvers, Skill::Evading, Skill::FocusedShield2}, 1, 90, 0},
    };
    const int32_t turns = 1000;
    for (const Case& c : cases) {
        ClearAllEffects();
        for (int32_t effect : c.playerEffects) AddPlayerEffect(effect);
        PlayerShip[Ship::GunType] = c.playerGun;
        StartEvent(c.event);
        int32_t playerHits = 0, enemyHits = 0;
        for (int32_t turn = 0; turn < turns; ++turn) {
            // Refilled every turn, so any difference from full shields is the damage of this one
            // turn.
            Refill();
            ResolveEventHazards();
            if (PlayerShip[Ship::Shields] != Shields) {
                ++playerHits;
                EXPECT_EQ(Shields - PlayerShip[Ship::Shields], c.damage) << c.name;
            }
            if (EnemyShip[Ship::Shields] != Shields) ++enemyHits;
        }
        // For a chance of 20 percent this expects 200 hits in 1000 turns, within 40.
        EXPECT_NEAR(playerHits, turns * c.chance / 100, turns / 25) << c.name;
        // The effects are the player's alone, so the enemy's chance stays at 30 percent in every
        // case.
        EXPECT_NEAR(enemyHits, turns * 30 / 100, turns / 25) << c.name;
    }
    EXPECT_TRUE(Logged("Asteroids - Collisions with an asteroid cause 90 pts. of damage on your ship."));
    EXPECT_TRUE(Logged("Mines - Collisions with a space mine cause 150 pts. of damage on the enemy ship."));
}

TEST_F(CombatHazards, SunEruptionsJamSidesThatDoNotCalculateThem)
{
    StartEvent(CombatEventType::SunEruptions);
    AddPlayerEffect(Skill::Arithmetics);
    int32_t enemyJammed = 0;
    const int32_t turns = 1000;
    for (int32_t turn = 0; turn < turns; ++turn) {
        ResolveEventHazards();
        EXPECT_EQ(FindEnemyEffect(Skill::Emp), 0);  // the player is never jammed
        // An effect sits in the slots of the side that caused it, so an EMP among the player's
        // effects means the enemy is jammed.
        if (const int32_t slot = FindPlayerEffect(Skill::Emp)) {
            ++enemyJammed;
            // Frees only the EMP slot: the next hit can be counted afresh while the Arithmetics
            // effect stays in force.
            PlayerEffects[slot][Effect::Active] = 0;
        }
    }
    EXPECT_NEAR(enemyJammed, turns * 30 / 100, turns / 25);
    EXPECT_TRUE(Logged("Sun erruptions - You calculate the next sun erruptions and avoid any EMP hit."));
    EXPECT_TRUE(Logged("Sun erruptions - The sun erruptions hit the enemy. His systems are jammed!"));
}

TEST_F(CombatHazards, TheTraitorJamsLowersShieldsOrCostsActionPoints)
{
    StartEvent(CombatEventType::Traitor);
    struct Seen {
        int32_t jams = 0, shieldLosses = 0, apLosses = 0, quiet = 0;
    } seen;
    const int32_t turns = 1500;
    for (int32_t turn = 0; turn < turns; ++turn) {
        ClearAllEffects();
        Refill();
        // Set anew each turn, so that a loss of 2 points shows as exactly 3.
        PlayerShip[Ship::ActionPoints] = 5;
        ResolveEventHazards();
        if (FindEnemyEffect(Skill::Emp))
            ++seen.jams;
        else if (PlayerShip[Ship::Shields] == Shields - Shields / 10)
            ++seen.shieldLosses;
        else if (PlayerShip[Ship::ActionPoints] == 3)
            ++seen.apLosses;
        else
            ++seen.quiet;
        EXPECT_EQ(EnemyShip[Ship::Shields], Shields);
    }
    // Each kind of sabotage should come in a tenth of the turns, 150 of 1500 within 50, which
    // leaves 1050 quiet ones.
    for (int32_t count : {seen.jams, seen.shieldLosses, seen.apLosses}) EXPECT_NEAR(count, turns / 10, turns / 30);
    EXPECT_NEAR(seen.quiet, turns * 70 / 100, turns / 20);
    EXPECT_TRUE(Logged("Traitor - The traitor has lowered your shields!"));

    PlayerShip[Ship::ShipClass] = PlayerClass;  // a corvette: the traitor is a computer virus
    // The lines logged for the frigate name the traitor and would fail the last check.
    ClearCombatLog();
    for (int32_t turn = 0; turn < 100; ++turn) ResolveEventHazards();
    EXPECT_TRUE(Logged("Traitor - The computer virus has "));
    EXPECT_FALSE(Logged("Traitor - The traitor"));
}

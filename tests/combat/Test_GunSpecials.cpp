/*
 * Checks what ApplyPlayerGunSpecial and ApplyEnemyGunSpecial do to a shot. A test puts a gun model
 * into a ship row, picks a seed whose first roll lands on the wanted side of the special's chance,
 * makes the call, and reads back the returned damage, shields, missile rows, effects and log.
 * These rows and the log are shared globals, so what one step leaves behind is still there for the
 * next step of the same test.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/GunSpecials.h"
#include "combat/HitChance.h"
#include "state/GameData_Equipment.h"
#include "state/records/MissileRecord.h"

#include <functional>

namespace {

class GunSpecials : public CombatTurnTest {
protected:
    // Seeds so that the special's roll, Random(100), satisfies `wanted`.
    static void SeedFirstRoll(const std::function<bool(int32_t)>& wanted)
    {
        // Asking for one draw lets the predicate judge the first number after seeding, the one the
        // special will use. Another draw between this call and the special would shift the roll
        // and undo the choice.
        SeedForDraws([&](const std::vector<int32_t>& draws) { return wanted(draws[0]); }, 1);
    }
};

struct Case {
    const char* name;
    int32_t model;
    int32_t damage;
    bool fires;                  // the roll is below the special's chance
    bool missileInFlight;
    int32_t expectedDamage;
    // Change to the firing ship's shields from a start of 50. SuperFusion pays a third of the
    // undoubled damage (31 div 3 = 10), and Leech gains a fifth of it (52 div 5 = 10).
    int32_t ownShieldChange;
    const char* logLine;         // nullptr: nothing logged
};

// The roll must be below this value, so SuperFusion fires on 14 and not on 15. Models without a
// roll of their own get 5, which still fixes the side: the Leech rows work on a roll of 5 or more,
// and Laser does nothing on one below 5.
constexpr int32_t Threshold(int32_t model)
{
    return model == GunModel::SuperFusion ? 15 : model == GunModel::Gatling ? 10 : 5;
}

TEST_F(GunSpecials, ThePlayersGunModelsFireTheirSpecialsOnTheirRolls)
{
    // The zero-damage rows separate the models: Fusion stays silent even on a winning roll, while
    // SuperFusion and Leech still log, with no shield change because a share of 0 is 0.
    const Case cases[] = {
        {"Fusion doubles", GunModel::Fusion, 40, true, false, 80, 0,
         "Double damage! Your fusion cannons cause double damage this time (Gun special ability)!"},
        {"Fusion misses its roll", GunModel::Fusion, 40, false, false, 40, 0, nullptr},
        {"Fusion never fires on a miss", GunModel::Fusion, 0, true, false, 0, 0, nullptr},
        {"SuperFusion drains a third", GunModel::SuperFusion, 31, true, false, 62, -10,
         "Shields lowered! Your SuperFusion guns require so much energy that your shield energy is lowered!"},
        {"SuperFusion on a miss", GunModel::SuperFusion, 0, true, false, 0, 0,
         "Shields lowered! Your SuperFusion guns require so much energy that your shield energy is lowered!"},
        {"SuperFusion misses its roll", GunModel::SuperFusion, 31, false, false, 31, 0, nullptr},
        {"Leech", GunModel::Leech, 52, false, false, 52, 10,
         "Leech: 52 pts. of shield energy leeched from the enemy shields."},
        {"Leech on a miss", GunModel::Leech, 0, false, false, 0, 0,
         "Leech: 0 pts. of shield energy leeched from the enemy shields."},
        {"Gatling with an enemy missile", GunModel::Gatling, 20, true, true, 20, 0,
         "Missile destroyed! Your barrage has hit the enemy missile and destroyed it!"},
        {"Gatling without a missile", GunModel::Gatling, 20, true, false, 20, 0, nullptr},
        {"Gatling misses its roll", GunModel::Gatling, 20, false, true, 20, 0, nullptr},
        {"Laser has none", GunModel::Laser, 20, true, true, 20, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared per case, since the checks below expect either exactly one line or none.
        ClearCombatLog();
        PlayerShip[Ship::GunType] = c.model;
        PlayerShip[Ship::Shields] = 50;
        EnemyMissile[Missile::Flying] = c.missileInFlight ? 1 : 0;
        SeedFirstRoll([&](int32_t roll) { return (roll < Threshold(c.model)) == c.fires; });
        EXPECT_EQ(ApplyPlayerGunSpecial(c.damage), c.expectedDamage) << c.name;
        EXPECT_EQ(PlayerShip[Ship::Shields], 50 + c.ownShieldChange) << c.name;
        if (c.logLine) {
            // An assertion rather than an expectation, because it must stop the test before an
            // empty log is indexed.
            ASSERT_EQ(CombatLogLines().size(), 1u) << c.name;
            EXPECT_EQ(CombatLogLines()[0].text, c.logLine) << c.name;
            EXPECT_EQ(CombatLogLines()[0].colour, LogPlayerColour) << c.name;
        } else {
            EXPECT_TRUE(CombatLogLines().empty()) << c.name;
        }
        if (c.model == GunModel::Gatling) {
            // The && binds before the ?:, so a missile in flight is gone after a winning roll, and
            // otherwise the flag keeps its starting 0 or 1.
            EXPECT_EQ(EnemyMissile[Missile::Flying], c.missileInFlight && c.fires ? 0 : c.missileInFlight) << c.name;
        }
    }
}

TEST_F(GunSpecials, LeechStopsAtTheShipsMostShields)
{
    PlayerShip[Ship::GunType] = GunModel::Leech;
    const int32_t most = GetMaxShields(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType],
                                       PlayerShip[Ship::CargoUpgrade]);
    // A fifth of 100 would add 20, but there is room for 3, so the gain has to be cut at the
    // maximum.
    PlayerShip[Ship::Shields] = most - 3;
    ApplyPlayerGunSpecial(100);
    EXPECT_EQ(PlayerShip[Ship::Shields], most);
}

TEST_F(GunSpecials, TheDisruptorStunsTheOtherSideEvenOnAMiss)
{
    PlayerShip[Ship::GunType] = GunModel::Disruptor;
    SeedFirstRoll([](int32_t roll) { return roll < 5; });
    EXPECT_EQ(ApplyPlayerGunSpecial(0), 0);
    // The pulse is stored in the effects of the side that caused it, not of the ship it stuns, so
    // a player hit is looked up among the player's effects.
    EXPECT_GT(FindPlayerEffect(Skill::Emp), 0) << "the player's EMP holds the enemy";
    EXPECT_TRUE(Logged("EMP effect! The impact of your disruptor beams cause an electro magnetic pulse (EMP) that "
                       "stuns the enemy ship!"));

    EnemyShip[Ship::GunType] = GunModel::Disruptor;
    SeedFirstRoll([](int32_t roll) { return roll < 5; });
    ApplyEnemyGunSpecial(12);
    EXPECT_GT(FindEnemyEffect(Skill::Emp), 0) << "the enemy's EMP stuns the player";
    EXPECT_TRUE(Logged("EMP effect! The impact of the enemy disruptor beams causes an electro magnetic pulse (EMP) "
                       "that stuns your ship!"));
}

TEST_F(GunSpecials, TheEnemysSpecialsUseItsOwnRowsAndWordsAndTheMinigunSilencesThem)
{
    EnemyShip[Ship::GunType] = GunModel::Leech;
    // A fifth of 25 is 5, which takes the shields from 10 to 15, while the log names the full 25.
    EnemyShip[Ship::Shields] = 10;
    ApplyEnemyGunSpecial(25);
    EXPECT_EQ(EnemyShip[Ship::Shields], 15);
    EXPECT_EQ(CombatLogLines().back().text, "Leech: 25 pts. of shield energy leeched from your shields.");
    EXPECT_EQ(CombatLogLines().back().colour, LogEnemyColour);

    EnemyShip[Ship::GunType] = GunModel::Gatling;
    PlayerMissile[Missile::Flying] = 1;
    SeedFirstRoll([](int32_t roll) { return roll < 10; });
    ApplyEnemyGunSpecial(25);
    EXPECT_EQ(PlayerMissile[Missile::Flying], 0);
    EXPECT_EQ(CombatLogLines().back().text, "Missile destroyed! The enemy barrage has hit your missile and destroyed it!");

    // A class with the "Minigun" special, the special in force: its fusion guns fire plain.
    int32_t minigunClass = 1;
    while (GetShipClassValue(minigunClass, ShipAttr::Special) != ShipSpecial::Minigun) ++minigunClass;
    EnemyShip[Ship::ShipClass] = minigunClass;
    EnemyShip[Ship::GunType] = GunModel::Fusion;
    SetEffect(EnemyEffects, 1, Skill::ShipSpecial, 3);
    SeedFirstRoll([](int32_t roll) { return roll < 5; });
    // The log keeps the lines of the earlier steps, so silence is shown by an unchanged count
    // instead of an empty log.
    const size_t lines = CombatLogLines().size();
    EXPECT_EQ(ApplyEnemyGunSpecial(30), 30);
    EXPECT_EQ(CombatLogLines().size(), lines);
    // Switching off slot 1 ends the ship special while class and gun stay the same. The same kind
    // of roll now doubles 30 to 60, which proves that the special was what held the guns back.
    EnemyEffects[1][Effect::Active] = 0;
    SeedFirstRoll([](int32_t roll) { return roll < 5; });
    EXPECT_EQ(ApplyEnemyGunSpecial(30), 60);
    EXPECT_EQ(CombatLogLines().back().text,
              "Double damage! The enemies fusion cannons cause double damage this time (Gun special ability)!");
}

} // namespace

// Ramming: both ships take the blow the enemy's shields let through, and the collision may stun
// the enemy.
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerActions.h"

namespace {

// A Starwolf (class 1, 100 shields) rams a Starwolf: a hit deals 100 div 5 = 20 to both.
class Ramming : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        Ready();
    }

    // Besides SetUp, the loops call this for each case, because a ram costs points and may damage
    // both ships. The 8 points cover one ram at 5 and leave 3. They are set after SetShips, so
    // that the value holds whatever points the new ships come with.
    void Ready()
    {
        SetShips(Starwolf, Starwolf);
        PlayerShip[Ship::ActionPoints] = 8;
        ClearCombatLog();
        boxes.Clear();
    }

    // Rams with the hit roll `hitRoll` and the stun roll `stunRoll` (1..100). The guns' sound
    // draws its variant first.
    static void Ram(int32_t skill, int32_t hitRoll, int32_t stunRoll)
    {
        // Looks for a seed whose first three draws fit. Draws count from 0, hence the + 1: a hit
        // roll of 29 needs d[1] = 28. d[0] belongs to the sound and may be anything. If ramming
        // drew another number before these rolls, the indices would have to move with it.
        SeedForDraws([=](const std::vector<int32_t>& d) { return d[1] + 1 == hitRoll && d[2] + 1 == stunRoll; }, 3);
        ResolvePlayerAction(skill);
    }

    // back() must not be called on an empty log, so a log without lines gives "".
    std::string LastLog() const { return CombatLogLines().empty() ? "" : CombatLogLines().back().text; }
};

TEST_F(Ramming, AHitCostsBothShipsWhatTheEnemysShieldsLetThrough)
{
    struct Case {
        const char* name;
        int32_t skill;
        int32_t hitRoll;
        std::function<void()> arrange;
        int32_t enemyLoss;
        int32_t playerLoss;
        const char* lastLog;
    };
    // Kept as a string for the whole test, because the cases store the pointer from c_str() and it
    // must stay valid while they run.
    const std::string hit20 = "Ramming - You ram the enemy ship causing 20 pts. of damage to your and the enemy ship.";
    const char* miss = "Ramming - The enemy ship can move out of the way and your ramming manouver fails.";
    // The rolls stand on both sides of each limit: Ramming hits up to 29 and misses from 30,
    // Ramming II hits up to 39 and misses from 40. A miss costs the same 5 points but no shields.
    const Case cases[] = {
        {"plain", Skill::Ramming, 1, [] {}, 20, 20, hit20.c_str()},
        {"last hitting roll", Skill::Ramming, 29, [] {}, 20, 20, hit20.c_str()},
        {"first missing roll", Skill::Ramming, 30, [] {}, 0, 0, miss},
        {"ramming II hits more often", Skill::Ramming2, 39, [] {}, 20, 20,
         "Ramming II - You ram the enemy ship causing 20 pts. of damage to your and the enemy ship."},
        {"ramming II misses from 40", Skill::Ramming2, 40, [] {}, 0, 0,
         "Ramming II - The enemy ship can move out of the way and your ramming manouver fails."},
        {"focused shield halves it for both", Skill::Ramming, 1,
         [] { SetEffect(EnemyEffects, 3, Skill::FocusedShield, 2); }, 10, 10,
         "Ramming - You ram the enemy ship causing 10 pts. of damage to your and the enemy ship."},
        {"focused shields I and II", Skill::Ramming, 1,
         [] {
             // The two shields act on the same blow. The first alone lets 10 of the 20 points
             // through; with the second one added, 3 are left for each ship.
             SetEffect(EnemyEffects, 3, Skill::FocusedShield, 2);
             SetEffect(EnemyEffects, 4, Skill::FocusedShield2, 2);
         },
         3, 3, "Ramming - You ram the enemy ship causing 3 pts. of damage to your and the enemy ship."},
        // 20 div 8 = 2 is reflected: 18 land on both ships and the 2 come back to the player's.
        {"reflection shield II", Skill::Ramming, 1,
         [] { SetEffect(EnemyEffects, 3, Skill::ReflectionShield2, 2); }, 18, 20,
         "Ramming - You ram the enemy ship causing 18 pts. of damage to your and the enemy ship."},
    };
    for (const Case& c : cases) {
        Ready();
        c.arrange();
        // A stun roll of 100 lies above both stun limits, so the pulse cannot add its box or its
        // log line to these cases.
        Ram(c.skill, c.hitRoll, 100);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 3) << c.name << ": both cost 5, hit or miss";
        EXPECT_EQ(100 - EnemyShip[Ship::Shields], c.enemyLoss) << c.name;
        EXPECT_EQ(100 - PlayerShip[Ship::Shields], c.playerLoss) << c.name;
        EXPECT_EQ(LastLog(), c.lastLog) << c.name;
        // The find functions return the slot, or 0 when the effect is not active, so the sum is 0
        // just when none of the three is left.
        EXPECT_EQ(FindEnemyEffect(Skill::FocusedShield) + FindEnemyEffect(Skill::FocusedShield2) +
                      FindEnemyEffect(Skill::ReflectionShield2),
                  0)
            << c.name << ": the shields that acted are used up";
        EXPECT_EQ(boxes.Count(), 0u) << c.name;
    }
}

TEST_F(Ramming, TheCollisionMayStunTheEnemyAndBreaksBothTractorBeams)
{
    const std::string immobilized = "The collision causes an electro-magnetic pulse that immobilizes the enemy ship and "
                                    "breaks the tractor beam.";
    struct Case {
        const char* name;
        int32_t skill;
        int32_t stunRoll;
        bool slotsFull;
        bool stunned;
        bool pulse;  // the tractor beams end and the box is shown
    };
    // The stun limits are tested like the hit limits, with the last roll that stuns and the first
    // that does not: 19 and 20, then 39 and 40. Failing to find a slot for the stun does not
    // cancel the pulse.
    const Case cases[] = {
        {"ramming stuns below 20", Skill::Ramming, 19, false, true, true},
        {"ramming not from 20", Skill::Ramming, 20, false, false, false},
        {"ramming II stuns below 40", Skill::Ramming2, 39, false, true, true},
        {"ramming II not from 40", Skill::Ramming2, 40, false, false, false},
        {"no free slot: no stun, yet the pulse", Skill::Ramming, 1, true, false, true},
    };
    for (const Case& c : cases) {
        Ready();
        // One beam on either side, since the pulse has to end both.
        SetEffect(PlayerEffects, 1, Skill::TractorBeam, 3);
        SetEffect(EnemyEffects, 1, Skill::TractorBeam, 3);
        // With the beam in slot 1 this fills all eight slots. The stun has to look for its slot
        // before the beam is taken off: the other way round, slot 1 would be free and the enemy
        // would be stunned.
        if (c.slotsFull)
            for (int32_t slot = 2; slot <= 8; ++slot) SetEffect(PlayerEffects, slot, Skill::Cloak, 3);
        // Hit roll 1 always hits, which leaves the result to the stun roll.
        Ram(c.skill, 1, c.stunRoll);
        // The stun is kept as an EMP among the player's own effects, although it is the enemy that
        // cannot act.
        EXPECT_EQ(FindPlayerEffect(Skill::Emp) > 0, c.stunned) << c.name;
        EXPECT_EQ(FindPlayerEffect(Skill::TractorBeam) == 0, c.pulse) << c.name;
        EXPECT_EQ(FindEnemyEffect(Skill::TractorBeam) == 0, c.pulse) << c.name;
        ASSERT_EQ(boxes.Count(), c.pulse ? 1u : 0u) << c.name;
        // Without the pulse there is no box to look into, and boxes[0] would not exist.
        if (!c.pulse) continue;
        EXPECT_EQ(boxes[0].topic, "Immobilized !!") << c.name;
        EXPECT_EQ(boxes[0].text, immobilized) << c.name;
        EXPECT_EQ(LastLog(), "Immobilized - " + immobilized) << c.name;
    }
}

TEST_F(Ramming, WithoutTheActionPointsNothingHappens)
{
    PlayerShip[Ship::ActionPoints] = 4;
    // Both rolls are the best possible, so the missing point is the one reason why nothing
    // happens.
    Ram(Skill::Ramming2, 1, 1);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 4);
    EXPECT_EQ(EnemyShip[Ship::Shields], 100);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Not enough AP!");
}

} // namespace

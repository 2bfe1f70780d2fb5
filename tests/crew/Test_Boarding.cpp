// "Boarding ship" before the crew combat: its refusals, its chance, and the droids lent for it.
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerActions.h"
#include "crew/CrewCombat.h"

namespace {

constexpr int32_t Corvette = 6;   // size class 2, 250 shields
constexpr int32_t Fighter = 1;    // size class 1
constexpr int32_t BoardingShuttle = 5;

class Boarding : public CombatTurnTest {
protected:
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        SetShips(Corvette, Corvette);
        EnemyShip[Ship::Shields] = 50;  // below a quarter
    }
};

TEST_F(Boarding, RefusalsGiveTheActionPointsBack)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        int32_t apAfter;
        const char* topic;
        const char* textStart;
    };
    const Case cases[] = {
        {"a fighter without shuttle or pirates", [] { PlayerShip[Ship::ShipClass] = Fighter; }, 5, "N/A",
         "To board an enemy ship you first have to upgrade"},
        {"a fighter with a shuttle may",
         [] {
             PlayerShip[Ship::ShipClass] = Fighter;
             PlayerShip[Ship::CargoUpgrade] = BoardingShuttle;
             EnemyShip[Ship::ShipClass] = Fighter;
         },
         5, "N/A", "Squadrons of ships, fighters, missiles or bases cannot be boarded."},
        {"a starbase", [] { EnemyShip[Ship::ShipClass] = StarbaseClass; }, 5, "N/A", "Squadrons of ships"},
        {"shields above a quarter", [] { EnemyShip[Ship::Shields] = 63; }, 5, "N/A",
         "Boarding requires the enemy ship to be immobile"},
        {"too few action points", [] { PlayerShip[Ship::ActionPoints] = 4; }, 4, "Not enough AP!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetShips(Corvette, Corvette);
        EnemyShip[Ship::Shields] = 50;
        PlayerShip[Ship::ActionPoints] = 5;
        boxes.Clear();
        c.setup();
        ResolvePlayerAction(Skill::BoardingShip);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.apAfter);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].topic, c.topic);
        EXPECT_EQ(boxes[0].text.rfind(c.textStart, 0), 0u) << boxes[0].text;
    }
}

TEST_F(Boarding, AStunnedShipCanBeBoardedWhateverItsShields)
{
    EnemyShip[Ship::Shields] = 250;
    SetEffect(PlayerEffects, 1, Skill::Emp, 2);
    PlayerShip[Ship::ActionPoints] = 5;
    // A failed roll keeps the crew combat closed: the second draw follows the fly sound's.
    SeedForDraws([](const std::vector<int32_t>& d) { return d[1] >= 39; }, 2);
    ResolvePlayerAction(Skill::BoardingShip);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 0) << "a failed boarding spends its points";
    EXPECT_TRUE(Logged("Boarding... - Your crews attempt to board the enemy ship with the boarding shuttle fails."));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(Boarding, PiratesAndShortCircuitRaiseTheChance)
{
    PlayerShip[Ship::Pirates] = 3;
    PlayerCombatSkills[Skill::ShortCircuit] = 1;
    PlayerShip[Ship::ActionPoints] = 5;
    // A roll of 80 fails at the raised chance of 80.
    SeedForDraws([](const std::vector<int32_t>& d) { return d[1] == 79; }, 2);
    const size_t first = CombatLogLines().size();
    ResolvePlayerAction(Skill::BoardingShip);
    EXPECT_EQ(LogFrom(first),
              (std::vector<std::string>{
                  "Your pirate crewmembers increase the chance of a successful boarding attempt...",
                  "Your \"Short circuit\" skill increases the chance of a successful boarding attempt...",
                  "Boarding... - Your crews attempt to board the enemy ship with the boarding shuttle fails."}));

    boxes.Clear();
    ResolvePlayerAction(Skill::ShortCircuit);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Short circuit"});
}

TEST(BoardingDroids, TheLentDroidsLeaveAndTheCapturedOnesStay)
{
    struct Case {
        const char* name;
        int32_t before, afterFight, gains;
        int32_t afterLoan, afterRepair;
    };
    const Case cases[] = {
        {"the lent ones fall first", 10, 8, 0, 8, 9},
        {"none lost", 10, 16, 0, 10, 10},
        {"captured droids stay", 10, 21, 5, 15, 15},
        {"captured droids stay after losses", 10, 13, 5, 13, 13},
        {"all lost", 10, 0, 0, 0, 5},
        {"more captured than survived", 0, 3, 5, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t afterLoan = DroidsAfterLoan(c.afterFight, c.before, c.gains);
        EXPECT_EQ(afterLoan, c.afterLoan);
        EXPECT_EQ(RepairedDroids(afterLoan, c.before), c.afterRepair);
    }
}

} // namespace

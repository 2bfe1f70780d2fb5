// Whole boardings run headless, from the boarding roll through the crew combat to the end of the
// ship combat.
#include "combat/CombatSetup.h"
#include "headless/HeadlessCombat.h"
#include "headless/HeadlessBoarding.h"
#include "shell/Screen_Startup.h"
#include "state/SavedStateSnapshot.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Runs whole boardings from a seed and a plan and compares how they end, what was logged and which
// boxes came up. Board prepares the player's ship anew and hands the rest to RunHeadlessBoarding.
// Part of the outcome comes back in the result, while the state of both ships stays in the global
// tables, so those must be checked before the next Board overwrites them. The same run can also be
// played through the screens, which have to be created first.
constexpr int32_t Corvette = 6;  // size class 2: boards without shuttle or pirates

class HeadlessBoarding : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySoundEffects = 0;
        // One test turns this on; clearing it here keeps the others free of turns that end by
        // themselves.
        AutoEndTurn = 0;
    }

    // The defaults describe an ordinary boarding with ten marines. afterSetup is the hook for
    // changes to either ship that must come after the values written here.
    static HeadlessBoardingResult Board(uint64_t seed, BoardingPlan plan, int32_t marines = 10,
                                        std::function<void()> afterSetup = {},
                                        CrewOrder order = CrewOrder::StandardAttack, bool throughScreen = false)
    {
        // Comes before the crew is written, so that the numbers below are the ones that count.
        ReadyPlayerShipForCombat(Corvette);
        PlayerShip[Ship::Crewmen] = 8;
        PlayerShip[Ship::Officers] = 2;
        PlayerShip[Ship::Marines] = marines;
        PlayerShip[Ship::Pirates] = 0;
        PlayerShip[Ship::BattleDroids] = 0;
        PlayerShip[Ship::Towing] = 0;
        HeadlessBoardingSetup setup;
        setup.seed = seed;
        setup.enemyClass = Corvette;
        setup.kind = EnemyKind::Trader;
        setup.plan = plan;
        setup.order = order;
        setup.afterSetup = std::move(afterSetup);
        setup.throughScreen = throughScreen;
        return RunHeadlessBoarding(setup);
    }

    static bool Shown(const HeadlessBoardingResult& run, const std::string& topic)
    {
        return std::find(run.boxTopics.begin(), run.boxTopics.end(), topic) != run.boxTopics.end();
    }
};

TEST_F(HeadlessBoarding, EachPlanReachesItsEnd)
{
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        // Credits are not among the fields Board writes, so each seed starts again from 1000.
        const int32_t credits = Player[PlayerF::Credits] = 1000;
        const HeadlessBoardingResult captured = Board(seed, BoardingPlan::Capture);
        EXPECT_EQ(captured.end, BoardingEnd::Captured);
        EXPECT_EQ(EnemyShip[Ship::InPlay], 0);
        EXPECT_EQ(PlayerShip[Ship::Towing], Corvette) << "the prize is in tow";
        EXPECT_EQ(PlayerShip[Ship::ShipyardFaction], EnemyShip[Ship::Faction]);
        EXPECT_TRUE(Shown(captured, "Bridge!"));
        EXPECT_TRUE(Shown(captured, "Plundering"));
        // Not strictly greater, because the plunder need not contain money.
        EXPECT_GE(Player[PlayerF::Credits], credits);

        const HeadlessBoardingResult plundered = Board(seed, BoardingPlan::Plunder);
        EXPECT_EQ(plundered.end, BoardingEnd::Plundered);
        EXPECT_EQ(EnemyShip[Ship::InPlay], 0);
        EXPECT_EQ(PlayerShip[Ship::Towing], 0);
        EXPECT_TRUE(Shown(plundered, "Cargobay!"));
        // The plunder plan ends at the cargo bay, so the box for the bridge must not appear.
        EXPECT_FALSE(Shown(plundered, "Bridge!"));

        const HeadlessBoardingResult retreated = Board(seed, BoardingPlan::Retreat);
        EXPECT_EQ(retreated.end, BoardingEnd::Retreated);
        EXPECT_EQ(retreated.crewTurns, 1);
        EXPECT_EQ(EnemyShip[Ship::InPlay], 1) << "the enemy stays in play";
        EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
        EXPECT_EQ(retreated.boxTopics.back(), "You escape!");

        // Pointers, so the three results are not copied, logs included.
        for (const HeadlessBoardingResult* run : {&captured, &plundered, &retreated})
            EXPECT_NE(run->log.find("Boarding - You attempt to board the enemy ship."), std::string::npos);
    }
}

TEST_F(HeadlessBoarding, ABoardingCrewTooSmallIsLostAndTheShipWithIt)
{
    // With no marines and the hook cutting the crew to a single crewman against 80 marines, the
    // defeat does not hang on the seed's luck. The hook runs after Board's own 8 crewmen and 2
    // officers and replaces them.
    const HeadlessBoardingResult lost = Board(1, BoardingPlan::Capture, 0, [] {
        PlayerShip[Ship::Crewmen] = 1;
        PlayerShip[Ship::Officers] = 0;
        EnemyShip[Ship::Marines] = 80;
    });
    EXPECT_EQ(lost.end, BoardingEnd::CrewLost);
    EXPECT_TRUE(Shown(lost, "Defeat!"));
    EXPECT_EQ(PlayerShip[Ship::InPlay], 0);
}

TEST_F(HeadlessBoarding, TheSameSeedGivesTheSameBoarding)
{
    // Both runs start from the seed alone, with nothing restored in between; state carried over
    // from the first run into the second would show as a difference in the log.
    const HeadlessBoardingResult first = Board(5, BoardingPlan::Capture);
    const HeadlessBoardingResult again = Board(5, BoardingPlan::Capture);
    EXPECT_EQ(first.log, again.log);
    EXPECT_EQ(first.boxTopics, again.boxTopics);
    EXPECT_EQ(first.crewTurns, again.crewTurns);
}

// The boarding fought from the rules alone and the one played on both screens tell the same
// story, seed for seed, for every plan.
TEST_F(HeadlessBoarding, ABoardingPlayedOnTheScreensGivesTheRunnersLog)
{
    const BoardingPlan plans[] = {BoardingPlan::Capture, BoardingPlan::Plunder, BoardingPlan::Retreat};
    std::vector<HeadlessBoardingResult> byRules;
    // Each run changes the tables, so the state is put back after every one. Seed 200 then starts
    // from the same state as seed 1, in both passes.
    const SavedStateSnapshot before = TakeSavedStateSnapshot();
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // The seed also picks plan and marines: seed 14 retreats with 2 marines. As 12 is a
        // multiple of 3, a marine count goes with one plan only: 0, 3, 6 and 9 with Capture, 1, 4,
        // 7 and 10 with Plunder, the rest with Retreat.
        byRules.push_back(Board(seed, plans[seed % 3], int32_t(seed % 12)));
        RestoreSavedStateSnapshot(before);
    }
    // Created only after the first pass, so the runs by the rules have finished before this test
    // makes any screens.
    CreateScreens();
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const HeadlessBoardingResult byClicks =
            Board(seed, plans[seed % 3], int32_t(seed % 12), {}, CrewOrder::StandardAttack, true);
        RestoreSavedStateSnapshot(before);
        // Seeds count from 1, the vector from 0.
        const HeadlessBoardingResult& expected = byRules[size_t(seed - 1)];
        // Asserts rather than expects: the first seed that differs ends the test instead of
        // flooding it with later ones.
        ASSERT_EQ(byClicks.end, expected.end) << "seed " << seed;
        ASSERT_EQ(byClicks.crewTurns, expected.crewTurns) << "seed " << seed;
        ASSERT_EQ(byClicks.log, expected.log) << "seed " << seed;
        ASSERT_EQ(byClicks.boxTopics, expected.boxTopics) << "seed " << seed;
    }
}

// With the turn ended by itself once the points are spent, a retreat still ends the combat before
// any enemy turn: the retreat has closed it.
TEST_F(HeadlessBoarding, ARetreatEndsNoTurnOnTheClosedCombat)
{
    // Overrides the 0 from SetUp.
    AutoEndTurn = 1;
    const HeadlessBoardingResult retreated = Board(1, BoardingPlan::Retreat);
    ASSERT_EQ(retreated.end, BoardingEnd::Retreated);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 0) << "the boarding spent all five points and no turn ended";
    // Takes the last attempt in the log, as turns may properly have ended before it; only what
    // follows the successful one matters.
    const size_t boarded = retreated.log.rfind("Boarding - You attempt to board the enemy ship.");
    // The position is used as the start of the next search, so it has to be valid first.
    ASSERT_NE(boarded, std::string::npos);
    EXPECT_EQ(retreated.log.find("Turn", boarded), std::string::npos) << "no turn followed";
}

// A ship with the "Battle droids" special lends six droids for the boarding; the droids captured
// meanwhile stay aboard when the lent ones leave.
TEST_F(HeadlessBoarding, DroidsCapturedWhileTheLentOnesFightStayAboard)
{
    constexpr int32_t DroidShip = 10;
    // The hook changes the class after Board has readied a Corvette. The ship brings 2 droids of
    // its own, which with the six lent ones makes 8 in the fight, and the enemy's 24 give plenty
    // to capture.
    const HeadlessBoardingResult run = Board(2, BoardingPlan::Capture, 30, [] {
        PlayerShip[Ship::ShipClass] = DroidShip;
        PlayerShip[Ship::Pirates] = 4;
        PlayerShip[Ship::BattleDroids] = 2;
        EnemyShip[Ship::BattleDroids] = 24;
    }, CrewOrder::EmpStrike);
    ASSERT_EQ(run.end, BoardingEnd::Captured);
    // Without any captured droids the next check would hold for any count and prove nothing.
    ASSERT_GT(BoardingDroidGains(), 0);
    // A lower bound only, since the ship's own two droids may or may not survive the fight.
    EXPECT_GE(PlayerShip[Ship::BattleDroids], BoardingDroidGains());
}

} // namespace

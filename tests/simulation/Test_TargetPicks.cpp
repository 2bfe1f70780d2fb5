/*
 * Checks which star systems can be picked as targets, and how often, on a five-system galaxy
 * joined by three wormhole pairs. Candidates come from the wormholes of the attacker's systems or
 * from a faction's own systems, and zero means that there is none. Repeated picks are tallied per
 * system, so the tests compare shares or mere presence. Some tests change the links or systems
 * afterwards, which works because SetUp rebuilds the galaxy for each test.
 */
#include "WorldFixture.h"

#include "simulation/TargetPicks.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/SystemRecord.h"

#include <map>
#include <vector>

namespace {

// Faction 1 holds systems 1 and 2; faction 2 holds 3 (a capital) and 4; faction 3 holds 5.
class TargetPicks : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        MakeSystem(1, 1);
        MakeSystem(2, 1);
        MakeSystem(3, 2, Sys::Capital);
        MakeSystem(4, 2);
        MakeSystem(5, 3);
        Link(1, 2, 3, 2);
        Link(1, 3, 4, 2);
        Link(2, 2, 4, 3);  // system 4 is reached twice
    }

    // A random existing system of the faction, as the mission offers pick one.
    static int32_t PickSystemOf(int32_t faction)
    {
        // The list is filled before the run starts, and the result is computed before the run is
        // destroyed, so the shared generator has its new position back when the caller goes on.
        std::vector<int32_t> systems;
        ListSystemsOfFaction(faction, systems);
        RandomRun draw;
        return PickCandidate(systems, draw);
    }

    static std::map<int32_t, int> Tally(int32_t attacker, int32_t target, int draws)
    {
        std::map<int32_t, int> picks;
        for (int i = 0; i < draws; ++i) ++picks[PickWormholeTargetSystem(attacker, target)];
        return picks;
    }
};

TEST_F(TargetPicks, AttackerWithoutReachableTargetsGetsNothing)
{
    EXPECT_EQ(PickWormholeTargetSystem(4, 1), 0) << "faction 4 owns no system";
    EXPECT_EQ(PickWormholeTargetSystem(1, 3), 0) << "no wormhole of faction 1 leads to faction 3";
    EXPECT_EQ(PickSystemOf(4), 0);
}

TEST_F(TargetPicks, DestinationsCountOncePerWormholeAndCapitalsOnlyForANamedTarget)
{
    // Faction 1's wormholes lead to 3, 4 and 4 again, three candidates in all. System 4 therefore
    // gets two thirds of the picks and system 3 one third.
    auto picks = Tally(1, 2, 3000);
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[4] / 3000.0, 2.0 / 3, 0.04) << "two wormholes lead to system 4";
    EXPECT_NEAR(picks[3] / 3000.0, 1.0 / 3, 0.04) << "a named target's capital can be picked";

    // Target 0: any destination but a capital, even one of the attacker's own systems.
    Link(2, 4, 1, 4);
    picks = Tally(1, 0, 600);
    EXPECT_EQ(picks.count(3), 0u);
    EXPECT_GT(picks[4], 0);
    EXPECT_GT(picks[1], 0);
}

TEST_F(TargetPicks, ASingleCandidateTakesNoDraw)
{
    // The draw after a pick from a one-entry list must equal the first draw after seeding; a
    // hidden draw inside the pick would shift it.
    SeedRandom(5);
    EXPECT_EQ(PickSystemOf(3), 5);
    SeedRandom(5);
    const int32_t untouched = Random(1000000);
    SeedRandom(5);
    PickSystemOf(3);
    EXPECT_EQ(Random(1000000), untouched);

    auto picks = std::map<int32_t, int>{};
    for (int i = 0; i < 400; ++i) ++picks[PickSystemOf(2)];
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_GT(picks[3], 100);
    EXPECT_GT(picks[4], 100);
}

TEST_F(TargetPicks, AbsentSystemsAndUnknownDestinationsAreNeverPicked)
{
    // Without system 2, its wormhole to 4 drops out and system 1 is faction 1's sole candidate.
    // The tally's count is 0 or 1, telling whether a system was picked, not how often.
    StarSystems[2][Sys::Exists] = 0;
    EXPECT_EQ(PickSystemOf(1), 1);
    EXPECT_EQ(Tally(1, 2, 200).count(4), 1u) << "system 1's own wormhole to 4 still counts";

    // The owner is set to the named target, so ownership cannot be what keeps 35 out.
    Locations[1][2][Loc::Destination] = 35;  // beyond the galaxy
    StarSystems[35][Sys::Owner] = 2;
    EXPECT_EQ(Tally(1, 2, 200).count(35), 0u);
}

} // namespace

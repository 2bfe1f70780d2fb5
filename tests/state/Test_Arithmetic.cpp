/*
 * Pins the exact behaviour of the random generator and the integer helpers on which repeatable
 * games depend. The generator is one shared state: most tests seed it, take one route, seed it
 * again, take another, and compare the next draw. The integer tests cover rounding, division by
 * zero or less, and saturation at the 32-bit limits.
 */
#include "state/IntMath.h"
#include "state/Random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, StaysInRangeAndTreatsEmptyRangesAsZero)
{
    SeedRandom(42);
    for (int i = 0; i < 10000; ++i) {
        int32_t r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, SeededRunsRepeatAndReachEveryValue)
{
    SeedRandom(2026);
    std::vector<int32_t> first;
    // A thousand draws over a hundred values average ten hits per value, so a value never seen
    // points to a range or spread error.
    for (int i = 0; i < 1000; ++i) first.push_back(Random(100));
    SeedRandom(2026);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Random(100), first[i]);
    std::vector<int> seen(100, 0);
    for (int32_t v : first) seen[v]++;
    for (int v = 0; v < 100; ++v) EXPECT_GT(seen[v], 0) << v;
}

TEST(Random, GivesTheSameDrawsOnEveryMachine)
{
    // Pinned values: a change of generator would silently change every seeded game and test.
    SeedRandom(1);
    // Braces guarantee evaluation from left to right, so the draws land in the list in the order
    // they were made.
    std::vector<int32_t> draws = {Random(1000), Random(1000), Random(1000)};
    EXPECT_EQ(draws, (std::vector<int32_t>{328, 417, 28}));
}

TEST(Random, SkippingDrawsLeavesTheGeneratorWhereMakingThemWould)
{
    for (uint64_t count : {0ull, 1ull, 2ull, 7ull, 1000ull, 4097ull, 100000ull}) {
        SeedRandom(99);
        for (uint64_t i = 0; i < count; ++i) Random(10);
        // The wide range makes it very unlikely that two different generator positions give the
        // same number.
        const int32_t drawn = Random(1 << 30);
        SeedRandom(99);
        SkipRandomDraws(count);
        EXPECT_EQ(Random(1 << 30), drawn) << count;
    }
}

// A run draws what Random would, empty ranges without a step, and hands the generator back where
// those draws leave it.
TEST(Random, ARunDrawsAsRandomAndHandsTheGeneratorBack)
{
    const std::vector<int32_t> ranges = {100, 0, 3, -2, 1, 1 << 30, 7};
    SeedRandom(5);
    std::vector<int32_t> drawn;
    for (int32_t n : ranges) drawn.push_back(Random(n));
    drawn.push_back(Random(1 << 30));

    SeedRandom(5);
    std::vector<int32_t> run;
    {
        // The run must end before Random is called again, since its destructor is what hands the
        // position back; hence the inner block.
        RandomRun draw;
        for (int32_t n : ranges) run.push_back(draw(n));
    }
    run.push_back(Random(1 << 30));
    EXPECT_EQ(run, drawn);
}

// Skipped rounds leave the generator where drawing them would, whatever the chance of the second
// draw and however the rounds fall across the draws worked out together.
TEST(Random, SkippedRoundsLeaveTheGeneratorWhereDrawingThemWould)
{
    struct Case {
        int32_t rounds, n, below;
    };
    // 63, 64 and 65 rounds fall just around a power of two. With below 0 the second draw never
    // happens, with 3 of 3 it always does, and zero rounds must leave the generator untouched.
    const Case cases[] = {{1, 100, 25},   {7, 100, 25},  {63, 2, 1},   {64, 2, 1},   {65, 2, 1},
                          {999, 100, 25}, {500, 3, 0},   {500, 3, 3},  {300, 7, 6},  {1, 1, 1},
                          {2000, 1 << 30, 1 << 29},       {0, 100, 25}};
    for (const Case& c : cases)
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            for (int32_t round = 0; round < c.rounds; ++round)
                if (Random(c.n) < c.below) Random(5);
            const int32_t drawn = Random(1 << 30);
            SeedRandom(seed);
            {
                RandomRun draw;
                draw.SkipRounds(c.rounds, c.n, c.below);
            }
            ASSERT_EQ(Random(1 << 30), drawn) << c.rounds << " rounds of " << c.n << " below " << c.below << ", seed "
                                              << seed;
        }
}

TEST(IntMath, PercentTruncatesTowardZero)
{
    // 199 * 50 / 100 is 99.5 and gives 99; the negative case gives -99, not -100. 150 percent of
    // 2000000000 exceeds the 32-bit range and is capped.
    EXPECT_EQ(Percent(199, 50), 99);
    EXPECT_EQ(Percent(-199, 50), -99);
    EXPECT_EQ(Percent(2000000000, 150), MaxInt32);
}

TEST(IntMath, PercentOfWholeTruncatesAndDividesByAtLeastOne)
{
    struct Case {
        int32_t value, whole, percent;
    };
    // 124 of 250 is 49.6 percent and gives 49. A whole of 0 or -3 counts as 1, so 7 gives 700.
    // 30000000 * 100 no longer fits 32 bits, yet the result must be the exact 266.
    const Case cases[] = {{124, 250, 49}, {287, 650, 44}, {999, 2000, 49}, {2000, 4000, 50}, {-50, 4000, -1},
                          {7, 0, 700},    {7, -3, 700},   {30000000, 11250000, 266}, {MaxInt32, 1, MaxInt32}};
    for (const Case& c : cases) EXPECT_EQ(PercentOfWhole(c.value, c.whole), c.percent) << c.value << "/" << c.whole;
}

TEST(IntMath, SaturatesAtBothEnds)
{
    EXPECT_EQ(SatAdd(MaxInt32, 1), MaxInt32);
    EXPECT_EQ(SatAdd(MinInt32, -1), MinInt32);
    EXPECT_EQ(SatSub(MinInt32, 1), MinInt32);
    EXPECT_EQ(SatMul(100000, 100000), MaxInt32);
    EXPECT_EQ(SatMul(-100000, 100000), MinInt32);
    int32_t credits = MaxInt32 - 5;
    SatAddTo(credits, 10);
    EXPECT_EQ(credits, MaxInt32);
}

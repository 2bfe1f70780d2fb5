/*
 * Looks up prices, incomes, goods and supply weights for system types, company kinds and levels,
 * and compares each result with a row of hand-written figures. Nearly all checks depend on the
 * arguments alone, so their order is free. The product words are the exception: they draw from the
 * random generator that SeedRandom and Random share, so those checks seed it right before each
 * lookup. Rows just outside the valid range sit next to the valid ones, because the tables answer
 * them with a fixed value.
 */
#include "state/GameData_Economy.h"
#include "state/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The cost is half the standard population of the type, times the level: type 4 at level 3 gives
// 2500000 / 2 x 3 = 3750000. Types outside 1 to 6 cost nothing and have no population. The last
// check multiplies 2500000 by 100000, which is far more than 32 bits hold.
TEST(EconomyTables, OwnFactionCostsScaleWithLevelAndSystemType)
{
    struct Case { int32_t type, level, cost, population; };
    const Case cases[] = {
        {1, 1, 500000, 1000000},  {3, 2, 1000000, 1000000}, {4, 3, 3750000, 2500000},
        {5, 1, 2500000, 5000000}, {6, 2, 5000000, 5000000}, {0, 1, 0, 0},
        {7, 1, 0, 0},             {-2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetInfrastructureCost(c.type, c.level), c.cost) << c.type;
        EXPECT_EQ(GetProductionCost(c.type, c.level), c.cost) << c.type;
        EXPECT_EQ(GetDefenseCost(c.type, c.level), c.cost) << c.type;
        EXPECT_EQ(GetStandardPopulation(c.type), c.population) << c.type;
    }
    // A runaway level saturates instead of wrapping into a negative price.
    EXPECT_GT(GetDefenseCost(6, 100000), 0);
}

TEST(EconomyTables, TaxIncomeRisesAndFallsAtThePopulationBoundaries)
{
    struct Case { int32_t type, rate, population, income; };
    // Type 1 has a standard population of 1000000 and yields 1000000 per rate point, so rate 10
    // gives 10000000 in the normal band. Below half the standard the income is three quarters of
    // that, above one and a half times it is 12500000, and above double it is 18750000. The pairs
    // 499999/500000, 1500000/1500001 and 2000000/2000001 pin down which side each boundary belongs
    // to.
    const Case cases[] = {
        {1, 10, 400000, 7500000},   {1, 10, 499999, 7500000},   {1, 10, 500000, 10000000},
        {1, 10, 1000000, 10000000}, {1, 10, 1500000, 10000000}, {1, 10, 1500001, 12500000},
        {1, 10, 1600000, 12500000}, {1, 10, 2000000, 12500000}, {1, 10, 2000001, 18750000},
        {1, 10, 2500000, 18750000}, {6, 1, 5000000, 10000000},  {6, 2, 1000000, 15000000},
        {4, 0, 2500000, 0},         {0, 10, 1000000, 0},        {7, 10, 1000000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetTaxIncome(c.type, c.rate, c.population), c.income)
            << "type " << c.type << " rate " << c.rate << " population " << c.population;
    }
}

TEST(EconomyTables, BribePriceChangesAtEachPopularityBoundary)
{
    struct Case { int32_t popularity, price; };
    // Each band includes its upper end, so 30 still costs 25000 and 31 already costs 50000. A
    // popularity outside 0 to 100 gives a price of 0.
    const Case cases[] = {
        {-1, 0},       {0, 25000},    {30, 25000},    {31, 50000},   {60, 50000},
        {61, 250000},  {70, 250000},  {71, 500000},   {80, 500000},  {81, 1250000},
        {90, 1250000}, {91, 2500000}, {100, 2500000}, {101, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetBribePrice(c.popularity), c.price) << c.popularity;
}

TEST(EconomyTables, OutpostPricesFollowTheSystemType)
{
    struct Case { int32_t type, weekly, price, piracy, blackmail, contraband, suppression; };
    // Types 1 and 2 share all prices, and so do 5 and 6. Types 3 and 4 differ only in the weekly
    // cost and the purchase price.
    const Case cases[] = {
        {1, 3000, 250000, 100000, 125000, 250000, 125000},
        {2, 3000, 250000, 100000, 125000, 250000, 125000},
        {3, 3000, 250000, 250000, 250000, 500000, 250000},
        {4, 5000, 500000, 250000, 250000, 500000, 250000},
        {5, 10000, 1000000, 500000, 375000, 1000000, 500000},
        {6, 10000, 1000000, 500000, 375000, 1000000, 500000},
        {0, 0, 0, 0, 0, 0, 0},
        {-3, 0, 0, 0, 0, 0, 0},
        {7, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetHideoutWeeklyCost(c.type), c.weekly) << c.type;
        EXPECT_EQ(GetHideoutPrice(c.type), c.price) << c.type;
        EXPECT_EQ(GetPiracyActionPrice(c.type), c.piracy) << c.type;
        EXPECT_EQ(GetBlackmailActionPrice(c.type), c.blackmail) << c.type;
        EXPECT_EQ(GetContrabandActionPrice(c.type), c.contraband) << c.type;
        EXPECT_EQ(GetSuppressionActionPrice(c.type), c.suppression) << c.type;
    }
}

TEST(EconomyTables, CompanyLevelTablesAndResourceNeedByKind)
{
    struct Case { int32_t level, weekly, upgradePrice, upgradeStock, output, needFarm, needIndustry; };
    // Level 6 can still be bought but has no running cost, output or need, and level 7 is past the
    // table. An industry needs four times what a farm does, as in 30 against 120 at level 5.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {1, 200, 50000, 0, 20, 1, 4},
        {2, 500, 100000, 200, 50, 2, 8},
        {3, 5000, 250000, 500, 100, 5, 20},
        {4, 10000, 500000, 1000, 200, 20, 80},
        {5, 20000, 1000000, 2000, 250, 30, 120},
        {6, 0, 2000000, 3500, 0, 0, 0},
        {7, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The kind changes only the resource need, so the other four figures must come out the
        // same for all six kinds.
        for (int32_t kind = 1; kind <= 6; ++kind) {
            EXPECT_EQ(GetCompanyWeeklyCost(kind, c.level), c.weekly) << c.level;
            EXPECT_EQ(GetCompanyUpgradePrice(kind, c.level), c.upgradePrice) << c.level;
            EXPECT_EQ(GetCompanyUpgradeStock(kind, c.level), c.upgradeStock) << c.level;
            EXPECT_EQ(GetCompanyOutput(kind, c.level), c.output) << c.level;
            EXPECT_EQ(GetCompanyResourceNeed(kind, c.level), kind <= 3 ? c.needFarm : c.needIndustry)
                << "kind " << kind << " level " << c.level;
        }
    }
    // Level 5 has a need for every valid kind, so a zero here can only come from the kind being
    // out of range.
    EXPECT_EQ(GetCompanyResourceNeed(0, 5), 0);
    EXPECT_EQ(GetCompanyResourceNeed(7, 5), 0);
}

TEST(EconomyTables, CompanyGoodsByKindAndLevel)
{
    struct Case { int32_t kind, level, product; };
    // The product changes with the level within one kind: kind 2 goes from good 10 to 11 to 12. A
    // level of 0 or 6, or a kind outside 1 to 6, has no product and gives 0.
    const Case cases[] = {
        {1, 1, 1},  {1, 2, 1},  {1, 3, 7},  {3, 4, 7}, {3, 5, 8}, {2, 2, 10}, {2, 4, 11},
        {2, 5, 12}, {6, 1, 4},  {4, 3, 5},  {5, 5, 6}, {1, 6, 0}, {2, 0, 0},  {0, 1, 0},
        {7, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetCompanyProductGood(c.kind, c.level), c.product) << c.kind << "/" << c.level;
    }
    // Indexed by kind, with an invalid kind at each end.
    const int32_t resources[] = {0, 5, 5, 5, 10, 10, 10, 0};
    for (int32_t kind = 0; kind <= 7; ++kind) EXPECT_EQ(GetCompanyResourceGood(kind), resources[kind]) << kind;
}

// The word that the same seed gives, and the draw that follows it.
std::string WordAfterSeed(uint64_t seed, int32_t kind, int32_t level)
{
    SeedRandom(seed);
    return GetCompanyProductWord(kind, level);
}

int32_t RollAfterSeed(uint64_t seed)
{
    // Uses the same seed and bound as the draw inside the word lookup, so the result is the index
    // that the lookup used.
    SeedRandom(seed);
    return Random(6);
}

TEST(EconomyTables, ProductWordsFollowOneRollPerCall)
{
    const std::set<std::string> farmLevel5 = {"rare pugs", "\"Hope anacondas\"", "\"Gameris lions\"",
                                              "\"Tir sharks\"", "rare songbirds", "\"venus cats\""};
    std::set<std::string> seen;
    // The seeds are fixed, so the outcome repeats on every run, and 200 of them are enough for all
    // six words to turn up.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const std::string word = WordAfterSeed(seed, 3, 5);
        EXPECT_TRUE(farmLevel5.count(word)) << word;
        seen.insert(word);
        EXPECT_EQ(WordAfterSeed(seed, 2, 4), "diamonds");
        // This kind and level has a word for roll 0 only; the other five rolls give an empty
        // string.
        EXPECT_EQ(WordAfterSeed(seed, 5, 1), RollAfterSeed(seed) == 0 ? "synthetics" : "");
    }
    // The check in the loop rules out foreign words, and this one proves that no word of the set
    // is unreachable.
    EXPECT_EQ(seen, farmLevel5);
    // Unlike the set above, this list is in roll order, because the roll is used as its index.
    const char* farmLevel1[] = {"crops", "meat", "sausages", "cheese", "milk", "fish"};
    EXPECT_EQ(WordAfterSeed(9, 1, 1), farmLevel1[RollAfterSeed(9)]);

    // Every call draws, even when nothing comes of it, so the following draws stay in step.
    SeedRandom(77);
    // Stands in for the draw of the word lookup; the second pass replaces it with a lookup for the
    // invalid kind 0 and must reach the same next number.
    Random(6);
    const int32_t next = Random(1000);
    SeedRandom(77);
    EXPECT_EQ(GetCompanyProductWord(0, 1), "");
    EXPECT_EQ(Random(1000), next);
}

TEST(EconomyTables, SupplyWeightsPerGoodAndLocationType)
{
    // Columns: location types 1..6, then a wormhole, a sun, a hideout and a classless body.
    const int32_t types[] = {1, 2, 3, 4, 5, 6, -1, -2, -3, 0};
    struct Case { int32_t good; int32_t weights[10]; };
    // Goods 13 and 16 give -1 for every location, even the classless one, which keeps them apart
    // from goods whose weight is merely 0. Goods 0, 17, 18 and 19 weigh 0 everywhere.
    const Case cases[] = {
        {1, {10, 0, 0, 0, 5, 5, 0, 0, 0, 0}},       {2, {10, 0, 0, 0, 5, 5, 0, 0, 0, 0}},
        {3, {0, 0, 0, 10, 5, 5, 0, 0, 0, 0}},       {6, {0, 0, 0, 10, 5, 5, 0, 0, 0, 0}},
        {7, {5, 0, 10, 0, 0, 0, 0, 0, 0, 0}},       {8, {5, 0, 10, 0, 0, 0, 0, 0, 0, 0}},
        {9, {0, 0, 10, 0, 5, 5, 0, 0, 0, 0}},       {10, {0, 10, 0, 0, 0, 0, 0, 0, 0, 0}},
        {12, {0, 10, 0, 0, 0, 0, 0, 0, 0, 0}},      {13, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {16, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}}, {17, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {18, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},       {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {19, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(GetGoodSupplyWeight(c.good, types[i]), c.weights[i]) << "good " << c.good << " type " << types[i];
        }
    }
}

} // namespace

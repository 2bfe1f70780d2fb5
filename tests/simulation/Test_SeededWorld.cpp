#include "simulation/Markets.h"
#include "simulation/NewsList.h"
#include "state/GalaxyData.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/NewsRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct WorldRun {
    std::vector<std::string> headlines;
    std::vector<int32_t> solPrices;
};

// Sixty days of events and markets on the campaign galaxy, as the simulation driver runs them
// (without reading the texts, whose variant draws would change the sequence).
WorldRun SixtyDays(uint64_t seed)
{
    ClearGameState();
    WriteGalaxyData();
    WriteTradeGoods();
    PlayerShip[Ship::ShipClass] = 2;
    for (int s = 1; s <= LastSystem; ++s)
        for (int l = 1; l <= LastLocation; ++l)
            if (IsMarket(s, l))
                for (int g = FirstTradeGood; g <= LastTradeGood; ++g) LocationStock[s][l][g] = 50;
    SeedRandom(seed);
    WorldRun run;
    for (int day = 1; day <= 60; ++day) {
        ++GameDate;
        UpdateGalaxyEvents();
        UpdateMarketPrices();
        UpdateMarketStock();
        if (NewsItems[1][News::Day] == GameDate) run.headlines.push_back(NewsHeadlines[1]);
    }
    for (int g = 1; g <= 3; ++g) run.solPrices.push_back(KnownPrices[1][g]);
    return run;
}

// Our own generator and integer rules: the same seed gives these numbers on every machine.
TEST(SeededWorld, ASeededRunIsTheSameEverywhere)
{
    const WorldRun run = SixtyDays(7);
    EXPECT_EQ(run.headlines, (std::vector<std::string>{"Hope : Pirates plunder", "Moor : Pirates attack",
                                                "Carse : Need for Synthetics"}));
    EXPECT_EQ(run.solPrices, (std::vector<int32_t>{111, 346, 435}));
    EXPECT_NE(SixtyDays(8).solPrices, run.solPrices);
}

} // namespace

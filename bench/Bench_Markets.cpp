#include "simulation/Markets.h"
#include "simulation/NewsList.h"
#include "state/GalaxyData.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"

#include <benchmark/benchmark.h>

namespace {

// The campaign galaxy with a full news list, so that every neighbour pass finds events to weigh.
void PrepareBusyGalaxy()
{
    ClearGameState();
    WriteGalaxyData();
    WriteTradeGoods();
    SeedRandom(3);
    for (int day = 0; day < 400; ++day) UpdateGalaxyEvents();
}

} // namespace

// The markets are the heaviest part of a day step: every system, good and wormhole neighbour.
static void BM_UpdateMarketPrices(benchmark::State& state)
{
    PrepareBusyGalaxy();
    for (auto _ : state) UpdateMarketPrices();
}
BENCHMARK(BM_UpdateMarketPrices)->Unit(benchmark::kMillisecond);

static void BM_UpdateMarketStock(benchmark::State& state)
{
    PrepareBusyGalaxy();
    for (auto _ : state) UpdateMarketStock();
}
BENCHMARK(BM_UpdateMarketStock)->Unit(benchmark::kMillisecond);

#include "headless/HeadlessCombat.h"
#include "headless/HeadlessBoarding.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <benchmark/benchmark.h>

// A whole seeded boarding run headless: the ship combat until the boarding succeeds, then the crew
// combat through the enemy ship to its bridge. The time per boarding; a new seed each time.
namespace {

constexpr int32_t Corvette = 6;

void BM_WholeBoarding(benchmark::State& state)
{
    PlaySoundEffects = 0;
    HeadlessBoardingSetup setup;
    setup.enemyClass = Corvette;
    int64_t crewTurns = 0;
    for (auto _ : state) {
        ReadyPlayerShipForCombat(Corvette);
        PlayerShip[Ship::Crewmen] = 8;
        PlayerShip[Ship::Marines] = 10;
        ++setup.seed;
        crewTurns += RunHeadlessBoarding(setup).crewTurns;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.counters["crew turns"] = benchmark::Counter(double(crewTurns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeBoarding)->Unit(benchmark::kMicrosecond);

} // namespace

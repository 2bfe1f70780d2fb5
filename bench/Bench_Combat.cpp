#include "headless/HeadlessCombat.h"
#include "state/Variables.h"

#include <benchmark/benchmark.h>

// A whole seeded ship combat run headless, from the set-up to the outcome, through the combat
// screen's timers on a virtual clock: the time per combat. A new seed each time, on the campaign
// galaxy, where a victory's consequences find the systems they look for.
namespace {

constexpr int32_t Patton = 9;

void BM_WholeCombat(benchmark::State& state)
{
    SetUpHeadlessCombatGalaxy();
    PlaySoundEffects = 0;
    HeadlessCombatSetup setup;
    setup.enemyClass = Patton;
    int64_t turns = 0;
    for (auto _ : state) {
        ReadyPlayerShipForCombat(Patton);
        ++setup.seed;
        turns += RunHeadlessCombat(setup).turns;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.counters["turns"] = benchmark::Counter(double(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeCombat)->Unit(benchmark::kMicrosecond);

} // namespace

#include "../tests/simulation/GalaxyFixture.h"

#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "simulation/DayStep.h"

#include <benchmark/benchmark.h>

// One day of the whole galaxy, and a hundred in a row, on a galaxy that has been played for
// 1,000 days (wars declared, sieges running, the news list full).
namespace {

constexpr int PlayedDays = 1000;

void PrepareGalaxy()
{
    Application::Instance().Reset();  // each run is a fresh program, which creates its screens once
    const DailyRuleScreens screens;
    SetUpTestGalaxy(1000);
    for (int day = 0; day < PlayedDays; ++day) AdvanceDay();
}

void BM_AdvanceDay(benchmark::State& state)
{
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    const int days = int(state.range(0));
    PrepareGalaxy();
    for (auto _ : state) {
        for (int day = 0; day < days; ++day) AdvanceDay();
        boxes.Clear();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * days);
}
BENCHMARK(BM_AdvanceDay)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

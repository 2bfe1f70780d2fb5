#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/Random.h"

#include <benchmark/benchmark.h>

// A whole new game as the start menu sets it up: clearing the state, reading the campaign file,
// writing the galaxy and the 100 warm-up days of the world.
namespace {

void BM_NewGame(benchmark::State& state)
{
    Application::Instance().Reset();  // each run is a fresh program, which creates its screens once
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    CreateMessageBoxes();
    SeedRandom(15);
    CaptainChoices choices;
    choices.story = int32_t(state.range(0));
    for (auto _ : state) {
        if (!StartNewGameHeadless(choices).Ok()) state.SkipWithError("a data file could not be read");
        boxes.Clear();
    }
}
// Without a story, and with one (its file read as well).
BENCHMARK(BM_NewGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

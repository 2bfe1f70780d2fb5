// Building every screen, as the program does before its first paint: a fresh program each time, with
// no picture decoded yet.
#include "platform/Application.h"
#include "platform/Picture.h"
#include "shell/Screen_Startup.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DesktopWidth = 1024;
constexpr int DesktopHeight = 768;

void BM_CreateScreens(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Application::Instance().Reset();
        Application::Instance().SetDesktopSize(DesktopWidth, DesktopHeight);
        ClearPictureCache();
        state.ResumeTiming();
        CreateScreens();
    }
    state.counters["pictures_MB"] = double(PictureCacheBytes()) / (1 << 20);
    Application::Instance().Reset();
    ClearPictureCache();
}
BENCHMARK(BM_CreateScreens)->Unit(benchmark::kMillisecond);

} // namespace

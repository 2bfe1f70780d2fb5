// The galaxy map redrawn from the game state and drawn, with the price labels of a selected good
// under every system, as after every selection while the prices window is open.
#include "platform/Application.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyTradeScreenMoveable.h"
#include "trade/Screen_GalaxyWindows.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GalaxyMapFullRedraw(benchmark::State& state)
{
    Application::Instance().Reset();  // each run is a fresh program, which creates its screens once
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    CreateMessageBoxes();
    CreateTradeScreens();
    if (!StartNewGameHeadless({}).Ok()) return state.SkipWithError("a data file could not be read");
    for (int32_t system = 1; system <= GalaxyMapSystems; ++system) PricesKnownSystems[system] = system % 2;
    SelectedGood = 2;
    OpenGalaxyMap();
    Form36->TradePanel->Show();
    Form36->Show();

    OffscreenScreen screen;
    DrawGalaxyMap();
    screen.Draw();  // the first drawing makes the textures
    for (auto _ : state) {
        DrawGalaxyMap();
        screen.Draw();
    }
    Form36->Hide();
    Form7_Expansion->Hide();
}
BENCHMARK(BM_GalaxyMapFullRedraw)->Unit(benchmark::kMillisecond);

} // namespace

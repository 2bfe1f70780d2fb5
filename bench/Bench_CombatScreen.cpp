// The combat screen redrawn in full and drawn, as at the start of every combat turn: the large
// layout on a 1920 x 1080 desktop in the middle of a fight, with effects, a volley and the radar up.
#include "CombatScene.h"

#include "combat/CombatScreenService.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/Screen_ShipCombat.h"
#include "platform/Application.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/Variables.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DesktopWidth = 1920;
constexpr int DesktopHeight = 1080;

void BM_CombatScreenFullRedraw(benchmark::State& state)
{
    Application::Instance().Reset();  // each run is a fresh program, which creates its screens once
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    CreateMessageBoxes();
    Application::Instance().SetDesktopSize(DesktopWidth, DesktopHeight);
    CreateCombatScreens();
    LargeLayout = 1;
    SetUpCombatInItsMiddle();

    TForm15& combat = *CombatScreenInUse();
    combat.Show();
    OffscreenScreen screen;
    CombatScreens().RefreshCombatScreen();
    screen.Draw();  // the first drawing makes the textures
    for (auto _ : state) {
        CombatScreens().RefreshCombatScreen();
        screen.Draw();
    }
    combat.Hide();
    LargeLayout = 0;
}
BENCHMARK(BM_CombatScreenFullRedraw)->Unit(benchmark::kMillisecond);

} // namespace

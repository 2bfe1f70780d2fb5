// The travel screen brought up to date and drawn, as after every click on it: the large layout on
// a 1920 x 1080 desktop with a busy system (every location and spawn slot in use).
#include "platform/Application.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DesktopWidth = 1920;
constexpr int DesktopHeight = 1080;

// Fills the ship's system with ten locations and four spawns, spread over the view.
void MakeSystemBusy(int32_t system)
{
    for (int n = 1; n <= LastLocation; ++n) {
        TDataRow& row = Locations[system][n];
        row[Loc::Exists] = 1;
        row[Loc::X] = 60 + (n - 1) % 5 * 140;
        row[Loc::Y] = 120 + (n - 1) / 5 * 180;
        row[Loc::Picture] = n + 1;
        if (LocationTexts[system][n][Loc::TextName].empty()) LocationTexts[system][n][Loc::TextName] = "Outpost";
    }
    for (int k = 1; k <= LastSpawn; ++k) {
        TDataRow& spawn = Spawns[system][k];
        spawn[Spawn::Present] = 1;
        spawn[Spawn::Type] = k;
        spawn[Spawn::X] = 120 + k * 120;
        spawn[Spawn::Y] = 420;
    }
}

void BM_TravelScreenFullRedraw(benchmark::State& state)
{
    Application::Instance().Reset();  // each run is a fresh program, which creates its screens once
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    CreateMessageBoxes();
    Application::Instance().SetDesktopSize(DesktopWidth, DesktopHeight);
    CreateTravelScreens();
    if (!StartNewGameHeadless({}).Ok()) return state.SkipWithError("a data file could not be read");
    LargeLayout = 1;
    const int32_t system = PlayerShip[Ship::System];
    MakeSystemBusy(system);
    SelectedLocation = 3;

    TForm2& travel = TravelScreenInUse();
    travel.LoadBackground();
    travel.Show();
    OffscreenScreen screen;
    DrawSystemView(1, system);
    screen.Draw();  // the first drawing makes the textures
    for (auto _ : state) {
        DrawSystemView(1, system);
        screen.Draw();
    }
    travel.Hide();
    LargeLayout = 0;
}
BENCHMARK(BM_TravelScreenFullRedraw)->Unit(benchmark::kMillisecond);

} // namespace

// A forty-day flight inside a star system, run headless on the virtual clock: forty ticks of the
// flight window, each with the day step of the whole galaxy, the day's encounter and patrol checks
// and the travel screen's redraws, then the arrival. A tick has 50 ms; it should use a few.
#include "combat/CombatScreenService.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/GameData_Equipment.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "travel/Screen_CreateTravelScreens.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

constexpr int32_t FlightDays = 40;
constexpr int32_t EngineSpeedDivisor = 8;

// Two planets of the ship's system forty days apart for its engine; the ship sits at the first.
void PlacePlanetsFortyDaysApart(int32_t system, int32_t from, int32_t to)
{
    int32_t divisor = GetEngineSpeed(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType]) / EngineSpeedDivisor;
    for (int32_t l : {from, to}) {
        Locations[system][l][Loc::Exists] = 1;
        Locations[system][l][Loc::Kind] = 1;
        Locations[system][l][Loc::AsteroidField] = 0;
        Locations[system][l][Loc::Y] = 100;
    }
    Locations[system][from][Loc::X] = 0;
    Locations[system][to][Loc::X] = FlightDays * divisor;
    PlayerShip[Ship::Location] = from;
}

void BM_FortyDayFlight(benchmark::State& state)
{
    Application::Instance().Reset();  // each run is a fresh program, which creates its screens once
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    CreateMessageBoxes();
    CreateTravelScreens();
    CreateTradeScreens();
    if (!StartNewGameHeadless({}).Ok()) return state.SkipWithError("a data file could not be read");
    const EncounterStandIn fightsOffScreen([](const EncounterAnnouncement&) {});  // won off screen
    const int32_t system = PlayerShip[Ship::System];
    int32_t from = 1, to = 2;
    PlacePlanetsFortyDaysApart(system, from, to);
    TForm2& travel = TravelScreenInUse();
    travel.Show();
    DrawSystemView(1, system);
    for (auto _ : state) {
        SelectedLocation = to;
        TravelScreens().StartFlightToLocation(to, system);
        std::swap(from, to);
        boxes.Clear();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * FlightDays);
    travel.Hide();
}
BENCHMARK(BM_FortyDayFlight)->Unit(benchmark::kMillisecond);

} // namespace

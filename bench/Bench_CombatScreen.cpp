// The combat screen redrawn in full and drawn, as at the start of every combat turn: the large
// layout on a 1920 x 1080 desktop in the middle of a fight, with effects, a volley and the radar up.
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/EffectSlots.h"
#include "headless/HeadlessCombat.h"
#include "combat/Screen_ShipCombat.h"
#include "platform/Application.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int DesktopWidth = 1920;
constexpr int DesktopHeight = 1080;
constexpr int32_t Patton = 9;

void BM_CombatScreenFullRedraw(benchmark::State& state)
{
    Application::Instance().Reset();  // each run is a fresh program, which creates its screens once
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    CreateMessageBoxes();
    Application::Instance().SetDesktopSize(DesktopWidth, DesktopHeight);
    CreateCombatScreens();
    LargeLayout = 1;
    SeedRandom(3);
    ReadyPlayerShipForCombat(Patton);
    StartShipCombat(Patton, 1, EnemyKind::Military, 0);
    AddPlayerEffect(Skill::Evading);
    AddEnemyEffect(Skill::Taunt);
    PlayerMissile[Missile::Flying] = 1;
    PlayerMissile[Missile::TurnsToImpact] = 2;
    PlayerShip[Ship::ReinforcementCountdown] = 3;
    CombatScreens().ShowPlayerMessage("Hit!", "Your shots hit the enemy shields for 60 pts.");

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

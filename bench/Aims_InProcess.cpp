// The aims measured in the benchmark's own process, each beside its reference.
#include "Aims.h"

#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/SaveGame.h"
#include "state/Variables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Repeats = 15;
constexpr double LoadRatio = 1.2;  // times a raw read
constexpr double CombatAimMs = 2.0;
constexpr int CombatSeeds = 1000;
constexpr double CombatShare = 0.99;
constexpr int32_t Patton = 9;

struct PairedMs {
    double work = 0;
    double reference = 0;
};

// The medians of several runs of the work and of its reference, taken in turns so that a machine
// slowed for a while slows both alike. Each timed run follows an untimed one of its own, which
// warms the caches for it as a run straight after another would.
PairedMs MedianMs(const std::function<void()>& work, const std::function<void()>& reference)
{
    std::vector<double> workTimes, referenceTimes;
    for (int i = 0; i < Repeats; ++i) {
        reference();
        referenceTimes.push_back(WallMs(reference));
        work();
        workTimes.push_back(WallMs(work));
    }
    return {Median(workTimes), Median(referenceTimes)};
}

AimResult LoadAim()
{
    const fs::path file = fs::temp_directory_path() / "vizizide5-aims-load.vg2";
    SaveGameToFile(file);
    std::vector<char> buffer;
    const PairedMs load = MedianMs([&] { LoadGameFromFile(file); }, [&] { RawRead(file, buffer); });
    fs::remove(file);
    return RatioAim("saved game load", LoadRatio, load.work, load.reference);
}

// Whole combats on the campaign galaxy, a new seed each, against the aim for all but the slowest;
// timed in processor time, which other programs on the machine do not lengthen.
AimResult CombatAim()
{
    SetUpHeadlessCombatGalaxy();
    PlaySoundEffects = 0;
    HeadlessCombatSetup setup;
    setup.enemyClass = Patton;
    std::vector<double> times;
    for (int seed = 1; seed <= CombatSeeds; ++seed) {
        ReadyPlayerShipForCombat(Patton);
        setup.seed = uint64_t(seed);
        times.push_back(ThreadCpuMs([&] { RunHeadlessCombat(setup); }));
    }
    std::sort(times.begin(), times.end());
    const double share = times[size_t(CombatShare * CombatSeeds) - 1];
    return {"whole combat, 99 % of seeds, processor time", FormatAim("under %.0f ms", CombatAimMs),
            FormatAim("%.2f ms (median %.2f ms, slowest %.1f ms)", share, times[times.size() / 2], times.back()),
            share < CombatAimMs};
}

} // namespace

std::vector<AimResult> MeasureInProcessAims()
{
    Application::Instance().Reset();  // the benchmarks before may have created the message boxes
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    CreateMessageBoxes();
    std::vector<AimResult> aims;
    if (StartNewGameHeadless({}).Ok()) aims.push_back(LoadAim());
    aims.push_back(CombatAim());
    return aims;
}

// The aims measured in the benchmark's own process, each beside its reference.
#include "Aims.h"

#include "../tests/simulation/GalaxyFixture.h"

#include "files/Folders.h"
#include "files/WholeFile.h"
#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "simulation/DayStep.h"
#include "state/DataFileLayout.h"
#include "state/SaveGame.h"
#include "state/SaveGameFormat.h"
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
constexpr double SaveRatio = 1.1;  // times a raw write of the same bytes, made durable alike
constexpr double NewGameAimMs = 70;
constexpr int NewGames = 5;
// A flight day is one tick of 50 ms: a small fraction of it, and as cheap after many years of play.
constexpr double DayAimMs = 0.3;
constexpr double DayDriftRatio = 1.25;
constexpr int PlayedDays = 50'000;
constexpr int DaysTimedTogether = 1'000;
constexpr int DayTurns = 5;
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

// Saving as the player does, against writing the same number of bytes into a new file, made
// durable and put in the old one's place as the save does it (`ReplaceFile`), in turns.
AimResult SaveAim()
{
    const fs::path file = fs::temp_directory_path() / "vizizide5-aims-save.vg2";
    const fs::path raw = fs::temp_directory_path() / "vizizide5-aims-raw.bin";
    const std::vector<char> bytes(SavedGameBytes);
    const PairedMs save = MedianMs([&] { SaveGameToFile(file); }, [&] { ReplaceFile(raw, bytes.data(), bytes.size()); });
    fs::remove(file);
    fs::remove(raw);
    const double ratio = save.work / save.reference;
    return {"saved game save", FormatAim("at most %.1f x a raw write", SaveRatio),
            FormatAim("%.2f x (%.1f ms, a raw write of its %zu MB with fsync and rename %.1f ms)", ratio, save.work,
                      SavedGameBytes >> 20, save.reference),
            ratio <= SaveRatio};
}

// A whole new game as the start menu sets it up, in processor time, beside a raw read of the
// campaign file that it reads.
AimResult NewGameAim()
{
    std::vector<double> times, raw;
    std::vector<char> buffer;
    const fs::path campaign = ProgramFilePath(std::string(CampaignFile::Stem) + CampaignFile::Extension);
    bool ok = true;
    for (int i = 0; i < NewGames; ++i) {
        raw.push_back(ThreadCpuMs([&] { RawRead(campaign, buffer); }));
        times.push_back(ThreadCpuMs([&] { ok = StartNewGameHeadless({}).Ok() && ok; }));
    }
    const double ms = Median(times);
    return {"new game (campaign read, galaxy, 100 days), processor time", FormatAim("under %.0f ms", NewGameAimMs),
            FormatAim("%.1f ms (median of %d; a raw read of the campaign file %.1f ms)", ms, NewGames, Median(raw)),
            ok && ms < NewGameAimMs};
}

// Days of the whole galaxy of a new game, timed a thousand together, from the first after the
// set-up to fifty thousand days on: each block within the aim. The cost of a day stays as it was:
// the first days and the days after the fifty thousand are timed again in turns, each from a saved
// game of its day, so that a machine slowed for a while slows both alike.
AimResult DayStepAim()
{
    Application::Instance().Reset();
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    const DailyRuleScreens screens;
    if (!StartNewGameHeadless({}).Ok()) return NotMeasured("day step of a new game, processor time", NoNewGame);
    const auto timedDays = [&boxes] {
        const double ms = ThreadCpuMs([] {
            for (int d = 0; d < DaysTimedTogether; ++d) AdvanceDay();
        });
        boxes.Clear();
        return ms / DaysTimedTogether;
    };
    const fs::path firstDay = fs::temp_directory_path() / "vizizide5-aims-first-day.vg2",
                   lastDay = fs::temp_directory_path() / "vizizide5-aims-last-day.vg2";
    SaveGameToFile(firstDay);
    std::vector<double> blocks;
    for (int day = 0; day < PlayedDays; day += DaysTimedTogether) blocks.push_back(timedDays());
    SaveGameToFile(lastDay);
    std::vector<double> firstDays, lastDays;
    for (int turn = 0; turn < DayTurns; ++turn) {
        LoadGameFromFile(firstDay);
        firstDays.push_back(timedDays());
        LoadGameFromFile(lastDay);
        lastDays.push_back(timedDays());
    }
    fs::remove(firstDay);
    fs::remove(lastDay);
    const double first = Median(firstDays), last = Median(lastDays);
    const double worst = *std::max_element(blocks.begin(), blocks.end());
    return {"day step of a new game, processor time",
            FormatAim("under %.1f ms, at day %d at most %.2f x the first days", DayAimMs, PlayedDays, DayDriftRatio),
            FormatAim("%.3f ms the first %d days, %.3f ms after day %d (%.2f x; medians of %d turns from saved games "
                      "of those days), at most %.3f ms in any %d of the %d days; a flight day's tick is 50 ms",
                      first, DaysTimedTogether, last, PlayedDays, last / first, DayTurns, worst, DaysTimedTogether,
                      PlayedDays),
            worst < DayAimMs && last <= DayDriftRatio * first};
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
    aims.push_back(NewGameAim());
    aims.push_back(SaveAim());
    aims.push_back(LoadAim());
    aims.push_back(CombatAim());
    aims.push_back(DayStepAim());
    for (AimResult& aim : aims) aim.measured += HeadlessDriver;
    return aims;
}

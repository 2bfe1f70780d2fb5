/*
 * Times saving and loading a saved game, with plain writes and reads of SavedGameBytes bytes
 * beside them, so that the gap between the two shows what the game's own work on the data costs.
 * Each benchmark uses its own temporary file and removes it after the timed loop; those that read
 * make the file before the loop, outside the measured time. Nothing here sets up a game first: the
 * save takes the program's state as it stands.
 */
#include "files/Folders.h"
#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "state/DataFiles.h"
#include "state/SaveGame.h"
#include "state/SaveGameFormat.h"
#include "state/Variables.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unistd.h>

// A full saved game against the raw cost of writing and reading the same number of bytes.
namespace {

namespace fs = std::filesystem;

fs::path BenchFile(const char* name)
{
    // The process id keeps runs going on at the same time apart. Within one run some benchmarks
    // share a name, which works because each writes its file anew before reading it.
    return fs::temp_directory_path() / (std::string("vizizide5-bench-") + std::to_string(::getpid()) + name);
}

void BM_SaveGame(benchmark::State& state)
{
    fs::path path = BenchFile("-save.vg2");
    for (auto _ : state)
        if (!SaveGameToFile(path).ok) state.SkipWithError("cannot save");
    fs::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SavedGameBytes));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_RawWrite(benchmark::State& state)
{
    fs::path path = BenchFile("-raw.bin");
    std::unique_ptr<char[]> bytes(new char[SavedGameBytes]());
    for (auto _ : state)
        if (!ReplaceFile(path, bytes.get(), SavedGameBytes).empty()) state.SkipWithError("cannot write");
    fs::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SavedGameBytes));
}
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);

// Loading as the player sees it: the saved game, then the campaign file it leaves out.
void BM_LoadGame(benchmark::State& state)
{
    fs::path path = BenchFile("-load.vg2");
    SaveGameToFile(path);
    for (auto _ : state) {
        if (!LoadGameFromFile(path).ok) state.SkipWithError("cannot load");
        // BM_LoadGameFileOnly leaves this step out, so the difference between the two is the
        // campaign file's share.
        if (!LoadCampaignFile().Ok()) state.SkipWithError("cannot read the campaign file");
    }
    fs::remove(path);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

void BM_LoadGameFileOnly(benchmark::State& state)
{
    fs::path path = BenchFile("-load.vg2");
    SaveGameToFile(path);
    for (auto _ : state)
        if (!LoadGameFromFile(path).ok) state.SkipWithError("cannot load");
    fs::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SavedGameBytes));
}
BENCHMARK(BM_LoadGameFileOnly)->Unit(benchmark::kMillisecond);

void ReadRaw(benchmark::State& state, const fs::path& path, size_t size)
{
    FileBytes read;
    if (!ReadFileStart(path, size, read).empty()) state.SkipWithError("cannot read");
    benchmark::DoNotOptimize(read.data.get());
}

// Raw reads of the saved game's bytes, and with `withCampaign` of the campaign file's as well.
void BM_RawRead(benchmark::State& state)
{
    fs::path path = BenchFile("-raw.bin");
    std::unique_ptr<char[]> bytes(new char[SavedGameBytes]());
    ReplaceFile(path, bytes.get(), SavedGameBytes);
    fs::path campaign = ProgramFilePath("TheOstrand.vgx");
    for (auto _ : state) {
        ReadRaw(state, path, SavedGameBytes);
        // The campaign file's size is not known here, so the largest size_t stands as the limit.
        if (state.range(0)) ReadRaw(state, campaign, SIZE_MAX);
    }
    fs::remove(path);
}
// Argument 0 is the raw counterpart of BM_LoadGameFileOnly, 1 that of BM_LoadGame.
BENCHMARK(BM_RawRead)->ArgName("withCampaign")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

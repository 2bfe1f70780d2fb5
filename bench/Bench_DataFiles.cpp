#include "files/Folders.h"
#include "state/CampaignTables.h"
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// Reading the campaign file at every new game and load, set against merely reading its bytes:
// the difference is what parsing and filling the tables costs.
namespace {

std::filesystem::path CampaignFilePath()
{
    // The benchmarks run from build/bench/; the data files are in build/gamedata/.
    if (std::getenv("VIZIZIDE_DATA") == nullptr) {
        std::filesystem::path beside = ProgramFolder();
        setenv("VIZIZIDE_DATA", (beside.parent_path().parent_path() / "gamedata").c_str(), 0);
    }
    return ProgramFilePath(std::string(CampaignFile::Stem) + CampaignFile::Extension);
}

void BM_ReadCampaignFileBytes(benchmark::State& state)
{
    const std::filesystem::path file = CampaignFilePath();
    for (auto _ : state) {
        std::FILE* stream = std::fopen(file.c_str(), "rb");
        if (stream == nullptr) {
            state.SkipWithError(("cannot open " + file.string()).c_str());
            return;
        }
        std::fseek(stream, 0, SEEK_END);
        size_t size = static_cast<size_t>(std::ftell(stream));
        std::fseek(stream, 0, SEEK_SET);
        auto bytes = std::make_unique_for_overwrite<char[]>(size);
        benchmark::DoNotOptimize(std::fread(bytes.get(), 1, size, stream));
        std::fclose(stream);
        benchmark::DoNotOptimize(bytes.get());
    }
}
BENCHMARK(BM_ReadCampaignFileBytes)->Unit(benchmark::kMillisecond);

void BM_LoadCampaignFile(benchmark::State& state)
{
    const std::filesystem::path file = CampaignFilePath();
    for (auto _ : state) {
        DataFileStatus status = LoadCampaignFile(file);
        if (!status.Ok()) {
            state.SkipWithError(status.error.c_str());
            return;
        }
    }
}
BENCHMARK(BM_LoadCampaignFile)->Unit(benchmark::kMillisecond);

// As a new game, or a load from the start menu, reads it: into emptied tables.
void BM_LoadCampaignFileAfterClear(benchmark::State& state)
{
    const std::filesystem::path file = CampaignFilePath();
    for (auto _ : state) {
        state.PauseTiming();
        ClearCampaignTables();
        state.ResumeTiming();
        DataFileStatus status = LoadCampaignFile(file);
        if (!status.Ok()) {
            state.SkipWithError(status.error.c_str());
            return;
        }
    }
}
BENCHMARK(BM_LoadCampaignFileAfterClear)->Unit(benchmark::kMillisecond);

} // namespace

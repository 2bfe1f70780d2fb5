// The benchmarks run inside a private temporary folder that is removed afterwards: their scratch
// files and pictures, and the user's folder of anything that saves, never outlive the run, never
// meet another run's and never touch the real home folder. A whole run ends with the aims, one
// line each; a run of chosen benchmarks leaves them out, and `--aims` measures the aims alone.
#include "Aims.h"

#include "platform/NewMemory.h"
#include "shell/DataFolderCheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
class PrivateFolder {
public:
    PrivateFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "vizizide5-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("vizizide5_bench: no private temporary folder");
            std::exit(1);
        }
        path_ = pattern;
        setenv("TMPDIR", path_.c_str(), 1);
        setenv("HOME", path_.c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CACHE_HOME");
    }
    ~PrivateFolder()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

private:
    fs::path path_;
};
} // namespace

namespace {
// The processor time spent when the first of the program's own code runs: before it, the system
// maps the program and its libraries (SDL's dozens among them) and runs their initialisation.
// Constructors of this priority run before every other one of the program.
double loadingMs = 0;
__attribute__((constructor(101))) void NoteFirstOwnCode()
{
    loadingMs = ProcessCpuMs();
}

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// The game's window and sound open under the run's drivers; on a machine without a display, where
// none is named, under SDL's dummy ones, as `make bench` runs it (the lines name the drivers).
void RunHeadlessWithoutADisplay()
{
    if (Named("SDL_VIDEODRIVER") || Named("DISPLAY") || Named("WAYLAND_DISPLAY")) return;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!Named("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool BenchmarksChosen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_filter", std::strlen("--benchmark_filter")) == 0) return true;
    return false;
}

// `--aims` measures the aims alone, without the benchmarks; the option is taken out of argv.
bool TakeAimsOnly(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--aims") == 0) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return true;
        }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    // What the program's own code spent before main: building what its globals need.
    const double ownBeforeMainMs = ProcessCpuMs() - loadingMs;
    if (argc == 2 && std::strcmp(argv[1], OwnCodeBeforeMainOption) == 0) {
        std::printf("%.3f\n", ownBeforeMainMs);
        return 0;
    }
    TakeNewMemoryInHugePages();  // as the game does first
    PrivateFolder folder;
    const bool aimsOnly = TakeAimsOnly(argc, argv);
    const bool aims = aimsOnly || !BenchmarksChosen(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The data folder is found as the game finds it: the build links it beside this program.
    if (const std::string problem = DataFolderProblem(); !problem.empty()) {
        std::fprintf(stderr, "vizizide5_bench: nothing measured: %s\n", problem.c_str());
        return 2;
    }
    RunHeadlessWithoutADisplay();
    // The fresh programs first, each in a process of its own, so that nothing else runs meanwhile.
    std::vector<AimResult> results;
    if (aims) {
        results.push_back(MeasureCampaignFirstRead());
        results.push_back(MeasureGalaxyMapOpening());
        for (AimResult& result : MeasureFreshProgramAims()) results.push_back(std::move(result));
        for (AimResult& result : MeasureRealWindowAims()) results.push_back(std::move(result));
    }
    if (!aimsOnly) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (aims) {
        for (AimResult& result : MeasureInProcessAims()) results.push_back(std::move(result));
        PrintAims(results);
    }
    return AimsExitStatus(results);
}

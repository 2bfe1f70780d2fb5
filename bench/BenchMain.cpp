// The benchmarks run inside a private temporary folder that is removed afterwards: their scratch
// files and pictures, and the user's folder of anything that saves, never outlive the run, never
// meet another run's and never touch the real home folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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

int main(int argc, char** argv)
{
    PrivateFolder folder;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

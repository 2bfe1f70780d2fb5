// Every fuzz target over its seeds and over every input that once crashed it: a crash found by
// `make fuzz` is kept under fuzz/crashes/<target>/ and stays fixed.
#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(FuzzReplay, EverySeedAndEveryCrashInputPassesThroughItsTarget)
{
    const std::filesystem::path root = VIZIZIDE_FUZZ_DIR;
    for (const FuzzTargetInfo& target : FuzzTargets()) {
        int replayed = 0;
        for (const char* kind : {"corpus", "crashes"}) {
            const std::filesystem::path folder = root / kind / target.name;
            if (!std::filesystem::is_directory(folder)) continue;
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (!entry.is_regular_file()) continue;
                SCOPED_TRACE(entry.path().string());
                const std::vector<uint8_t> bytes = ReadBytes(entry.path());
                EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0);
                ++replayed;
            }
        }
        EXPECT_GT(replayed, 0) << target.name << " has no seed in fuzz/corpus/" << target.name;
    }
}

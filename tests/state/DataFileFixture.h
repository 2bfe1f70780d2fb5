// Writes data files of any layout into a scratch folder for the reader tests: every number line
// "0", every text line empty, except the lines a test chooses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

class DataFileFixture : public ::testing::Test {
public:
    struct Shape {
        int64_t lines;
        int64_t numberLines;
    };

protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("vizizide_data_" + std::to_string(::getpid()) + "_" + test->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes `name` with `shape.lines` lines (plus `extra`) ending in lineEnd; the chosen lines
    // hold the given bytes. The last line ends like the others unless lastLineEnds is false.
    std::filesystem::path Write(const std::string& name, Shape shape, const std::map<int64_t, std::string>& chosen,
                                const std::string& lineEnd = "\r\n", bool lastLineEnds = true, int64_t extra = 0)
    {
        std::string bytes;
        bytes.reserve(static_cast<size_t>(shape.lines + extra) * 3);
        auto next = chosen.begin();
        for (int64_t line = 0; line < shape.lines + extra; ++line) {
            if (next != chosen.end() && next->first == line) bytes += (next++)->second;
            else if (line < shape.numberLines) bytes += '0';
            if (lastLineEnds || line + 1 < shape.lines + extra) bytes += lineEnd;
        }
        std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

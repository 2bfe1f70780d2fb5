// The end of a whole run: every text drawn by every test fitted its control, so the overflow
// record is empty. The record is only whole once every test process has finished, so the check
// runs only when the run says so (VIZIZIDE_RECORDS_COMPLETE=1).
#include "support/OverflowRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(TextOverflowRecords, NoTextLeftItsControl)
{
    const char* complete = std::getenv("VIZIZIDE_RECORDS_COMPLETE");
    if (complete == nullptr || std::strcmp(complete, "1") != 0)
        GTEST_SKIP() << "the record is checked once the whole run has written it";
    std::ifstream record(OverflowRecordFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(record, line);)
        if (!line.empty()) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (const std::string& line : lines) ADD_FAILURE() << "a text leaves its control (screen, control, text): " << line;
}

} // namespace

// What the picture records of the test run share: they record only what the build's own data
// folder shows (tests that point the program at a folder of their own miss pictures on purpose),
// and each line goes to the run's file in one write, so that test processes appending at once keep
// their lines apart.
#pragma once

#include <filesystem>
#include <string>

bool UsingBuildDataFolder();
void AppendRecordLine(const std::filesystem::path& file, const std::string& line);

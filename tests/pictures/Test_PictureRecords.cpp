// After the whole test run (atlas, tutorial, careers): every picture drawn as a placeholder is one
// of the world's pictures still waiting to be drawn (content/art/waiting.glob). The run's shards
// append to the list; the check runs once after them, so alone it has nothing to read.
#include "support/MissingPictures.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string WaitingFile = std::string(VIZIZIDE_SOURCE_DIR) + "/content/art/waiting.glob";

std::vector<std::string> WaitingPatterns()
{
    std::ifstream in(WaitingFile);
    std::vector<std::string> patterns;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') patterns.push_back(line);
    return patterns;
}

bool Waiting(const std::string& name, const std::vector<std::string>& patterns)
{
    for (const std::string& pattern : patterns)
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    return false;
}

TEST(PictureRecords, NoScreenFaceIsDrawnAsAPlaceholder)
{
    const char* complete = std::getenv("VIZIZIDE_RECORDS_COMPLETE");
    if (!complete || std::string(complete) != "1") GTEST_SKIP() << "runs once after every test has written its records";
    ASSERT_TRUE(std::ifstream(WaitingFile)) << WaitingFile << " was not found";
    const std::vector<std::string> patterns = WaitingPatterns();
    std::ifstream in(MissingPicturesFile());
    std::set<std::string> missing;
    for (std::string name; std::getline(in, name);)
        if (!name.empty()) missing.insert(name);
    for (const std::string& name : missing)
        EXPECT_TRUE(Waiting(name, patterns)) << name << " is a face of a screen and is drawn as a placeholder";
}

TEST(PictureRecords, WaitingPatternsMatchWorldPicturesOnly)
{
    const std::vector<std::string> patterns = WaitingPatterns();
    // Screen faces named in the complaints must never be excused.
    for (const char* face : {"MainNavigationScreen_Trade.jpg", "Shield_28.jpg", "Skill_Fire_Guns_on.jpg"})
        EXPECT_FALSE(Waiting(face, patterns)) << face;
}

} // namespace

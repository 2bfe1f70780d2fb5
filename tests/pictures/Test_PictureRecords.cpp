// After the whole test run (atlas, tutorial, careers): no picture was drawn as a placeholder. The
// run's shards append what they missed to one list; the check runs once after them, so alone it has
// nothing to read.
#include "support/MissingPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

TEST(PictureRecords, NoPictureIsDrawnAsAPlaceholder)
{
    const char* complete = std::getenv("VIZIZIDE_RECORDS_COMPLETE");
    if (!complete || std::string(complete) != "1") GTEST_SKIP() << "runs once after every test has written its records";
    std::ifstream in(MissingPicturesFile());
    std::set<std::string> missing;
    for (std::string name; std::getline(in, name);)
        if (!name.empty()) missing.insert(name);
    for (const std::string& name : missing) ADD_FAILURE() << name << " is drawn as a placeholder";
}

} // namespace

// The data folder is looked for where the build leaves it, then where `make install` puts it.
#include "files/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
std::string Listed(const std::vector<DataFolderPlace>& places)
{
    std::string listed;
    for (const DataFolderPlace& place : places) listed += place.folder.string() + " (" + place.how + "); ";
    return listed;
}
} // namespace

TEST(DataFolderPlaces, TheVariableAloneOtherwiseBesideTheProgramThenTheInstallation)
{
    const struct {
        const char* variable;
        const char* programDirectory;
        std::string expected;
    } cases[] = {
        {"/srv/vz", "/usr/bin", "/srv/vz (named by VIZIZIDE_DATA); "},
        {"", "/home/me/vizizide/build",
         "/home/me/vizizide/build/gamedata (beside the program); /home/me/vizizide/share/vizizide5 (where the game is installed); "},
        {nullptr, "/tmp/root/usr/bin",
         "/tmp/root/usr/bin/gamedata (beside the program); /tmp/root/usr/share/vizizide5 (where the game is installed); "},
    };
    for (const auto& c : cases) {
        // The test program puts VIZIZIDE_DATA back after each test.
        if (c.variable) setenv("VIZIZIDE_DATA", c.variable, 1);
        else unsetenv("VIZIZIDE_DATA");
        EXPECT_EQ(Listed(DataFolderPlaces(c.programDirectory)), c.expected) << (c.variable ? c.variable : "unset");
    }
}

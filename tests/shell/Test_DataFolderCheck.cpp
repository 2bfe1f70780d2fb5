// A missing or wrong data folder is said at start-up, naming the folder, before any window opens.
#include "shell/DataFolderCheck.h"
#include "shell/Screen_Startup.h"

#include "files/Folders.h"
#include "platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(DataFolderCheck, NamesTheFolderThatLacksTheCampaignFile)
{
    TempDataFolder data;
    const std::string folder = data.Path().string();
    const struct {
        const char* setUp;
        std::string folderUsed;
        bool writeCampaign;
        const char* problem;  // "" for none
    } cases[] = {
        {"no such folder", folder + "/missing", false, " does not exist"},
        {"an empty folder", folder, false, " holds no TheOstrand.vgx"},
        {"the campaign file, its name in other letters", folder, true, ""},
    };
    for (const auto& c : cases) {
        if (c.writeCampaign) data.Write("THEOSTRAND.VGX", {'1'});
        setenv("VIZIZIDE_DATA", c.folderUsed.c_str(), 1);
        const std::string problem = DataFolderProblem();
        if (*c.problem == 0) {
            EXPECT_EQ(problem, "") << c.setUp;
            continue;
        }
        EXPECT_NE(problem.find("the data folder " + c.folderUsed + " (named by VIZIZIDE_DATA)"), std::string::npos)
            << c.setUp << ": " << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.setUp << ": " << problem;
    }
}

TEST(DataFolderCheck, AWrongFolderStopsTheProgramBeforeItsWindowOpens)
{
    TempDataFolder data;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ProgramMain(), 1);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "Vizizide 5: the data folder " + data.Path().string() +
                        " (named by VIZIZIDE_DATA) holds no TheOstrand.vgx: it is not the game's data folder\n");
}

TEST(DataFolderCheck, WithoutTheVariableBothPlacesTriedAreNamed)
{
    unsetenv("VIZIZIDE_DATA");  // put back after the test
    const std::vector<DataFolderPlace> places = DataFolderPlaces();
    ASSERT_EQ(places.size(), 2u);
    for (const DataFolderPlace& place : places) ASSERT_FALSE(std::filesystem::exists(place.folder)) << "the tests run beside neither";
    EXPECT_EQ(DataFolderProblem(), "no data folder was found: neither " + places[0].folder.string() + " (beside the program) nor " +
                                       places[1].folder.string() + " (where the game is installed) exists");
}

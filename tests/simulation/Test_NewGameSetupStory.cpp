// The story state a new game leaves: the chosen background story read with its title kept, or no
// story file read at all, and the campaign file read either way; a missing file stops the set-up.
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/DataFiles.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

class NewGameStory : public ::testing::Test {
protected:
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    void SetUp() override
    {
        CreateMessageBoxes();
        SeedRandom(7);
        // The story tables outlive ClearGameState: a line no story file would leave there shows
        // whether one was read.
        BackgroundStoryTexts[1][1][0] = "left by an earlier game";
    }

    static DataFileStatus StartWithStory(int32_t story)
    {
        CaptainChoices choices;
        choices.story = story;
        return StartNewGameHeadless(choices);
    }
};

TEST_F(NewGameStory, AChosenStoryIsReadAndItsTitleKept)
{
    for (int32_t story = 1; story <= 5; ++story) {
        ASSERT_TRUE(StartWithStory(story).Ok()) << story;
        EXPECT_EQ(Player[PlayerF::BackgroundStory], story);
        EXPECT_EQ(BackgroundStoryTexts[1][1][0], BackgroundStoryTitle(story)) << "the story file was read";
        EXPECT_EQ(BackgroundStoryTexts[0][0][1], BackgroundStoryTitle(story));
        EXPECT_EQ(StoryFileName, "TheOstrand");
    }
}

TEST_F(NewGameStory, NoStoryOrAnUnknownOneReadsNoStoryFile)
{
    for (int32_t story : {0, 6, 99}) {
        ASSERT_TRUE(StartWithStory(story).Ok()) << story;
        EXPECT_EQ(Player[PlayerF::BackgroundStory], 0) << story;
        EXPECT_EQ(BackgroundStoryTexts[1][1][0], "left by an earlier game") << story;
        EXPECT_EQ(BackgroundStoryTexts[0][0][1], "") << story;
        EXPECT_EQ(StoryFileName, "TheOstrand") << story;
    }
}

// A data folder without the files: the set-up stops and names the file it missed.
TEST_F(NewGameStory, AMissingDataFileStopsTheSetUpAndIsNamed)
{
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("vizizide_nodata_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    const std::string installed = std::getenv("VIZIZIDE_DATA") ? std::getenv("VIZIZIDE_DATA") : "";
    ::setenv("VIZIZIDE_DATA", empty.c_str(), 1);

    const DataFileStatus withoutStory = StartWithStory(0);
    const DataFileStatus withStory = StartWithStory(2);
    const int32_t dateAfter = GameDate;
    const int32_t systemsWritten = StarSystems[1][Sys::Exists];

    ::setenv("VIZIZIDE_DATA", installed.c_str(), 1);
    std::filesystem::remove_all(empty);

    EXPECT_NE(withoutStory.error.find("TheOstrand.vgx"), std::string::npos) << withoutStory.error;
    EXPECT_NE(withStory.error.find("TheOstrand.vgx"), std::string::npos) << withStory.error;
    EXPECT_NE(withStory.notice.find("Thirst For Vengeance.sbr"), std::string::npos) << withStory.notice;
    // No galaxy and no warm-up: nothing of a half-made game runs on.
    EXPECT_EQ(systemsWritten, 0);
    EXPECT_EQ(dateAfter, 1);
}

} // namespace

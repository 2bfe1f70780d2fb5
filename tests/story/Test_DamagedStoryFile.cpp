// A story file that cannot be read is refused with a message that names it; the game goes on
// without the story, and no step of a story read earlier is left to run.
#include "state/DataFileFixture.h"

#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "story/Screen_CreateStoryScreens.h"
#include "story/StoryLines.h"

#include <cstdlib>

namespace {

constexpr int32_t SolomonsTreasure = 3;
const char* const StoryFile = "Solomons Treasure.sbr";

class DamagedStoryFile : public DataFileFixture {
protected:
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    // The installed campaign and alien files beside a story file that is too short, or that has
    // a word where a number belongs.
    void InstallDamagedStory(bool shortFile)
    {
        for (const char* name : {"TheOstrand.vgx", "DLC_AlienStoryLine.vgx"})
            std::filesystem::create_symlink(installed_ / name, Folder() / name);
        const Shape story{StoryFile::Lines, StoryFile::NumberLines};
        if (shortFile)
            Write(StoryFile, {1000, 1000}, {});
        else
            Write(StoryFile, story, {{5, "five"}});
        setenv("VIZIZIDE_DATA", Folder().c_str(), 1);
    }

    // A step of a story read before, as the tables would still hold it.
    static void LeaveAnEarlierStep()
    {
        BackgroundStoryTexts[1][2][StoryStep::TextTitle] = "left by an earlier story";
        BackgroundStoryTexts[1][2][StoryStep::TextAnswer1] = "Continue";
        BackgroundStoryData[1][2][StoryStep::Trigger] = StoryStep::TriggerDaily;
    }

    void SetUp() override
    {
        DataFileFixture::SetUp();
        CreateMessageBoxes();
        CreateStoryScreens();
        SeedRandom(5);
    }

private:
    const std::filesystem::path installed_ = std::getenv("VIZIZIDE_DATA");
};

TEST_F(DamagedStoryFile, ANewGameGoesOnWithoutTheStory)
{
    for (bool shortFile : {true, false}) {
        SCOPED_TRACE(shortFile ? "too short" : "a word for a number");
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        InstallDamagedStory(shortFile);
        LeaveAnEarlierStep();
        CaptainChoices choices;
        choices.story = SolomonsTreasure;

        const DataFileStatus status = StartNewGameHeadless(choices);
        ASSERT_TRUE(status.Ok()) << status.error;
        EXPECT_NE(status.notice.find(StoryFile), std::string::npos) << status.notice;
        EXPECT_NE(status.notice.find("goes on without the story"), std::string::npos) << status.notice;
        EXPECT_EQ(Player[PlayerF::BackgroundStory], 0);
        EXPECT_EQ(StarSystems[1][Sys::Exists], 1) << "the galaxy is set up";
        EXPECT_EQ(BackgroundStoryTexts[0][0][StoryStep::StatusName], "");
        EXPECT_EQ(BackgroundStoryTexts[1][2][StoryStep::TextTitle], "") << "no step of another story is left";
    }
}

// After a load the story keeps its number and place in the saved game, for a repaired file; the
// error names the file, and no step runs meanwhile.
TEST_F(DamagedStoryFile, ALoadedGameKeepsItsStoryButRunsNoStep)
{
    InstallDamagedStory(true);
    LeaveAnEarlierStep();
    Player[PlayerF::BackgroundStory] = SolomonsTreasure;
    Player[PlayerF::PendingChapter1] = 1;
    Player[PlayerF::PendingStep1] = 2;
    BackgroundStoryTexts[0][0][StoryStep::StatusPrevious] = "saved progress";

    const DataFileStatus status = ReloadDataFilesAfterLoad();
    EXPECT_NE(status.error.find(StoryFile), std::string::npos) << status.error;
    EXPECT_EQ(Player[PlayerF::BackgroundStory], SolomonsTreasure);
    EXPECT_EQ(Player[PlayerF::PendingStep1], 2);
    EXPECT_EQ(BackgroundStoryTexts[0][0][StoryStep::StatusPrevious], "saved progress");
    EXPECT_FALSE(RunDailyStorySteps());
    EXPECT_EQ(boxes.Count(), 0u);
}

} // namespace

// The data files the build writes into the program's folder, and the lookup that finds them.
#include "DataFileFixture.h"

#include "files/Folders.h"
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <cstdlib>
#include <iterator>

namespace {

// Lines as the readers count them: CR LF, a lone CR or a lone LF ends one; a last line without
// an end counts too.
int64_t CountLines(const std::filesystem::path& file)
{
    // Binary mode keeps the line ends as they are in the file, with no translation on any
    // platform.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int64_t lines = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Steps from the CR onto its LF, so the pair counts once: "a\r\n\rb" gives one for CR LF,
        // one for the lone CR and one for the unended "b", three in all.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n') ++lines;
    }
    // An empty file has no last line and gives 0.
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') ++lines;
    return lines;
}

TEST(DataFilesInstalled, HaveExactlyTheirLineCounts)
{
    EXPECT_EQ(CountLines(ProgramFilePath("TheOstrand.vgx")), 5'691'840);
    for (int story = 1; story <= BackgroundStoryCount; ++story)
        EXPECT_EQ(CountLines(ProgramFilePath(BackgroundStoryFileName(story))), 453'995) << story;
    EXPECT_EQ(CountLines(ProgramFilePath("DLC_AlienStoryLine.vgx")), 500);
}

// Checks the content of the installed files through the same loaders the game uses, called without
// a path so that they find the files themselves.
TEST(DataFilesInstalled, ReadAndNeverLockThePlayerIn)
{
    ASSERT_TRUE(LoadCampaignFile().Ok());
    // New games draw tiers 0..9 but play only 1..10: a titled tier 0 would never play.
    for (int s = 0; s < CampaignFile::Systems; ++s)
        for (int l = 0; l < CampaignFile::Locations; ++l) EXPECT_EQ(CampaignTexts[s][l][0][0][1], "") << s << "/" << l;

    // A story opens at chapter 1, step 1 and its screen closes only through an answer.
    for (int story = 1; story <= BackgroundStoryCount; ++story) {
        // Each story overwrites the one before in the same tables, so its checks must run before
        // the next load.
        ASSERT_TRUE(LoadBackgroundStoryFile(story, false).Ok()) << story;
        EXPECT_EQ(BackgroundStoryTexts[1][1][0], BackgroundStoryTitle(story));
        EXPECT_EQ(BackgroundStoryTexts[1][1][2], "Continue");
        EXPECT_FALSE(BackgroundStoryTexts2[1][1][0].empty());
    }

    ASSERT_TRUE(LoadAlienStoryTexts().Ok());
    for (int row = 1; row <= 14; ++row) EXPECT_FALSE(AlienStoryTexts[row][2].empty()) << row;
    for (int row : {4, 5, 6, 14})
        EXPECT_TRUE(!AlienStoryTexts[row][3].empty() && !AlienStoryTexts[row][4].empty()) << row;
}

TEST(DataFilesInstalled, ReloadAfterALoadKeepsTheStoryState)
{
    // Story 3 is the one titled "Solomons Treasure". The title and file name are spoiled below so
    // that only the reload can make them right.
    Player[PlayerF::BackgroundStory] = 3;
    BackgroundStoryTexts[0][0][1] = "Solomons Treasure";
    BackgroundStoryTexts[0][0][2] = "saved progress";
    BackgroundStoryTexts[1][1][0] = "";
    StoryFileName = "stale";

    ASSERT_TRUE(ReloadDataFilesAfterLoad().Ok());
    EXPECT_EQ(BackgroundStoryTexts[0][0][2], "saved progress");
    EXPECT_EQ(BackgroundStoryTexts[1][1][0], "Solomons Treasure");
    // The story file was read as well, yet the campaign's name is the one that must remain.
    EXPECT_EQ(StoryFileName, "TheOstrand");
}

TEST(DataFilesInstalled, ReloadReadsNoStoryForAnUnknownNumber)
{
    for (int story : {0, 7}) {
        Player[PlayerF::BackgroundStory] = story;
        // A marker that shows whether a story was read: loading one would overwrite this field.
        BackgroundStoryData[1][1][1] = -9;
        ASSERT_TRUE(ReloadDataFilesAfterLoad().Ok());
        // The unknown number 7 is reset to 0 and still counts as success.
        EXPECT_EQ(Player[PlayerF::BackgroundStory], 0);
        EXPECT_EQ(BackgroundStoryData[1][1][1], -9);
        EXPECT_EQ(StoryFileName, "TheOstrand");
    }
}

class DataFolderLookup : public DataFileFixture {};

TEST_F(DataFolderLookup, MatchesNamesWhateverTheirCase)
{
    // Must come before the lookups, which take their folder from this variable; the last argument
    // replaces a value already set.
    setenv("VIZIZIDE_DATA", Folder().c_str(), 1);
    std::ofstream(Folder() / "theostrand.VGX") << "x";
    EXPECT_EQ(ProgramFolder(), Folder());
    EXPECT_EQ(ProgramFilePath("TheOstrand.vgx"), Folder() / "theostrand.VGX");
    // With no matching file, the path is still returned, spelled as asked.
    EXPECT_EQ(ProgramFilePath("Solomons Treasure.sbr"), Folder() / "Solomons Treasure.sbr");
}

TEST_F(DataFolderLookup, ReloadReportsEveryMissingFile)
{
    setenv("VIZIZIDE_DATA", Folder().c_str(), 1);
    // A valid story number, so that the reload looks for two files. Neither is in the folder, and
    // the message must name both, on separate lines: the first failure may not hide the second.
    Player[PlayerF::BackgroundStory] = 2;
    DataFileStatus status = ReloadDataFilesAfterLoad();
    EXPECT_NE(status.error.find("Thirst For Vengeance.sbr\""), std::string::npos) << status.error;
    EXPECT_NE(status.error.find("\n"), std::string::npos) << status.error;
    EXPECT_NE(status.error.find("TheOstrand.vgx\""), std::string::npos) << status.error;
}

} // namespace

/*
 * Runs SaveGame and LoadGame from dialog to closing message, with the screens replaced by hooks
 * that write into the global `screen`. A test puts the path the player picks into screen.answer,
 * makes the call, then checks the dialogs, messages and timer counts recorded there. A load does
 * more than read the saved game: it also re-reads data files and sets the common combat skills.
 * The tests mainly differ in which of these steps still happen when the file is refused, the
 * dialog is cancelled or the home folder is unknown.
 */
#include "state/SaveGame.h"
#include "state/SaveGameFormat.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the screens' side of saving and loading saw: dialogs, boxes, timers and data re-reads.
struct ScreenRecord {
    // The kind of dialog and the folder it was asked to open in, in the order of the calls.
    std::vector<std::pair<FileDialogKind, fs::path>> dialogs;
    std::vector<std::pair<std::string, std::string>> messages;
    int pauses = 0;
    // Has to match pauses on failing and cancelled paths too, or the game's timers would stay
    // stopped.
    int resumes = 0;
    fs::path answer;  // empty: the player cancels
};
// At namespace scope so that the hooks, lambdas without captures, can reach it.
ScreenRecord screen;

void InstallHooks()
{
    SaveGameHooks hooks;
    hooks.chooseFile = [](FileDialogKind kind, const fs::path& folder, fs::path& chosen) {
        screen.dialogs.emplace_back(kind, folder);
        chosen = screen.answer;
        return !chosen.empty();
    };
    hooks.showMessage = [](const std::string& topic, const std::string& text) {
        screen.messages.emplace_back(topic, text);
    };
    hooks.pauseTimers = [] { ++screen.pauses; };
    hooks.resumeTimers = [] { ++screen.resumes; };
    SetSaveGameHooks(hooks);
}

// True when the twelve skills that a load switches on all hold 1.
bool CommonSkillsSet()
{
    for (int skill : {55, 56, 57, 58, 59, 70, 71, 72, 73, 74, 75, 76})
        if (PlayerCombatSkills[skill] != 1) return false;
    return true;
}

class SaveGameFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Also empties the answer, so a test that sets none plays a player who cancels.
        screen = {};
        InstallHooks();
        ClearGameState();
        BackgroundStoriesAvailable = 1;
    }
    TempHome home;
};

using Message = std::pair<std::string, std::string>;

} // namespace

TEST_F(SaveGameFlow, SavingOpensTheDialogInTheCreatedUserFolderAndSaysNothing)
{
    // The user folder is not created by the test; SaveGame has to do that for the write to
    // succeed.
    screen.answer = home.UserFolder() / "first.vg2";
    Player[PlayerF::Credits] = 5000;
    SaveGame();
    SaveGame();  // the folder exists now, and the file is replaced without a question

    ASSERT_EQ(screen.dialogs.size(), 2u);
    EXPECT_EQ(screen.dialogs[0].first, FileDialogKind::Save);
    EXPECT_EQ(screen.dialogs[0].second, home.UserFolder());
    EXPECT_EQ(fs::file_size(screen.answer), SavedGameBytes);
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(screen.pauses, 2);
    EXPECT_EQ(screen.resumes, 2);
}

TEST_F(SaveGameFlow, AFailedSaveIsReportedWithTheSystemsText)
{
    // SaveGame creates only the user folder, so a path in another missing folder fails to open.
    screen.answer = home.Path() / "missing folder" / "game.vg2";
    SaveGame();
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].first, "Error");
    EXPECT_NE(screen.messages[0].second.find("No such file or directory"), std::string::npos);
    EXPECT_EQ(screen.resumes, 1);
}

TEST_F(SaveGameFlow, LoadingReportsRereadsTheDataFilesAndRestoresTheCommonSkills)
{
    struct Case {
        const char* what;
        int32_t savedStory;
        int32_t storyAfter;
        const char* storyTitleAfter;  // the saved state text, kept over the story file's own
    };
    const Case cases[] = {
        {"no story", 0, 0, "saved title"},
        {"story 3", 3, 3, "saved title"},
        {"unknown story", 7, 0, "saved title"},
    };
    const fs::path file = home.Path() / "game.vg2";
    for (const Case& c : cases) {
        // Started afresh for each case because the messages and counts below are compared exactly.
        screen = {};
        screen.answer = file;
        ClearGameState();
        Player[PlayerF::BackgroundStory] = c.savedStory;
        BackgroundStoryTexts[0][0][1] = "saved title";
        // Saved under a name the data files do not use: finding "TheOstrand" after the load proves
        // that they were read after the saved game.
        StoryFileName = "saved stem";
        // The saved game itself holds a 0 here, so CommonSkillsSet can only be true if the skills
        // are set after the file has been read.
        PlayerCombatSkills[57] = 0;
        ASSERT_TRUE(SaveGameToFile(file).ok);
        ClearGameState();

        EXPECT_TRUE(LoadGame()) << c.what;
        // A story number that is not known, 7 here, is turned into 0, while 3 is kept.
        EXPECT_EQ(Player[PlayerF::BackgroundStory], c.storyAfter) << c.what;
        EXPECT_EQ(BackgroundStoryTexts[0][0][1], c.storyTitleAfter) << c.what;
        EXPECT_EQ(StoryFileName, "TheOstrand") << c.what;
        const std::vector<Message> loaded{{"Game loaded!", "The game has been successfully loaded."}};
        EXPECT_EQ(screen.messages, loaded);
        EXPECT_EQ(screen.dialogs.at(0).first, FileDialogKind::Open);
        EXPECT_EQ(screen.dialogs.at(0).second, home.UserFolder());
        EXPECT_TRUE(CommonSkillsSet()) << c.what;
        EXPECT_EQ(screen.pauses, 1);
        EXPECT_EQ(screen.resumes, 1);
    }
}

TEST_F(SaveGameFlow, ARefusedFileKeepsTheRunningGameButStillRereadsAndSetsTheSkills)
{
    screen.answer = home.Path() / "short.vg2";
    // Ten records are far fewer than a saved game has, so the load refuses the file.
    std::ofstream(screen.answer, std::ios::binary) << std::string(RecordSize * 10, '\0');
    GameDate = 345;
    // Emptied so that the name found afterwards shows that the data files were read despite the
    // refusal.
    StoryFileName = "";

    EXPECT_FALSE(LoadGame());
    EXPECT_EQ(GameDate, 345);
    const std::vector<Message> refused{{"Error", "Cannot load the selected file."}};
    EXPECT_EQ(screen.messages, refused);
    EXPECT_EQ(StoryFileName, "TheOstrand");
    EXPECT_TRUE(CommonSkillsSet());
}

TEST_F(SaveGameFlow, ADataFileThatCannotBeReReadIsReportedAfterTheLoad)
{
    TempHome emptyProgramFolder;
    screen.answer = home.Path() / "game.vg2";
    ASSERT_TRUE(SaveGameToFile(screen.answer).ok);
    ::setenv("VIZIZIDE_DATA", emptyProgramFolder.Path().c_str(), 1);

    // The result tells only whether the saved game was loaded; the failed re-read shows up as a
    // second message after the success.
    EXPECT_TRUE(LoadGame());
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_EQ(screen.messages[0].first, "Game loaded!");
    EXPECT_EQ(screen.messages[1].first, "Error");
    EXPECT_NE(screen.messages[1].second.find("TheOstrand.vgx"), std::string::npos);
}

TEST_F(SaveGameFlow, ACancelledLoadSaysNothingReadsNothingButStillSetsTheSkills)
{
    StoryFileName = "untouched";  // any data file read would change it
    EXPECT_FALSE(LoadGame());
    EXPECT_TRUE(screen.messages.empty());
    EXPECT_EQ(StoryFileName, "untouched");
    EXPECT_TRUE(CommonSkillsSet());
    EXPECT_EQ(screen.resumes, 1);
}

TEST_F(SaveGameFlow, WithoutADocumentsFolderNothingIsTouched)
{
    ::unsetenv("HOME");
    GameDate = 17;
    SaveGame();
    EXPECT_FALSE(LoadGame());

    EXPECT_TRUE(screen.dialogs.empty());
    const Message error{"Error", "Could not find MyDocuments folder location."};
    EXPECT_EQ(screen.messages, (std::vector<Message>{error, error}));
    // Unlike a cancelled load, this one ends before the skills are set.
    EXPECT_EQ(PlayerCombatSkills[55], 0);
    EXPECT_EQ(GameDate, 17);
    // One from SaveGame and one from LoadGame, although neither got as far as a dialog.
    EXPECT_EQ(screen.resumes, 2);
}

// Saving and loading as the player does it: through the game's own file dialogs, information box
// and timers.
#include "shell/ShellTestSupport.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "headless/BoxRecorder.h"
#include "shell/SavedGameDialogs.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_SavedGameDialog.h"
#include "shell/Screen_StartMenu.h"
#include "state/SaveGame.h"
#include "state/SaveGameFormat.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// All three timers have to be on, so one left stopped is enough to fail. This is not the opposite
// of SaveGameTimersRest: with one timer on and two off, both return false, and a partial stop or
// restart is caught either way.
bool SaveGameTimersRun()
{
    return Fbackground->Timer1->Enabled() && Form1->Timer1->Enabled() && Form1->Timer2->Enabled();
}

bool SaveGameTimersRest()
{
    return !Fbackground->Timer1->Enabled() && !Form1->Timer1->Enabled() && !Form1->Timer2->Enabled();
}

// Checks skills 55 to 59 and 70 to 76 and gives up at the first one that is not exactly 1.
bool CommonSkillsSet()
{
    for (int skill : {55, 56, 57, 58, 59, 70, 71, 72, 73, 74, 75, 76})
        if (PlayerCombatSkills[skill] != 1) return false;
    return true;
}

// A file dialog as the player met it.
struct ShownDialog {
    std::string title;   // "Save game" or "Load game"
    std::string folder;  // the line that says where the games are
    // Has to be noted while the dialog is open, because the timers run again by the time SaveGame
    // or LoadGame returns.
    bool timersRest;
};

using Message = std::pair<std::string, std::string>;

class SaveGameFlow : public ShellTest {
protected:
    BoxRecorder boxes{script};
    // Filled by the step that Answer queues, one entry for each dialog met, so its size also tells
    // how many dialogs opened.
    std::vector<ShownDialog> dialogs;

    void SetUp() override
    {
        ShellTest::SetUp();
        ClearGameState();
        BackgroundStoriesAvailable = 1;
    }

    // Answers the next file dialog with this file (a full path stands as typed), or cancels it
    // when the path is empty.
    void Answer(const fs::path& file)
    {
        // Nothing is shown yet: these steps are queued and play once the dialog is up, so Answer
        // must come before the SaveGame or LoadGame it serves. The look at the dialog is queued
        // ahead of the keys, since Return or Escape would close it and its labels and the resting
        // timers could no longer be seen.
        script.Call([this] {
            const TSavedGameDialog& dialog = *SavedGameDialog;
            EXPECT_EQ(Application::Instance().TopModalForm(), &dialog);
            dialogs.push_back({dialog.Title->Caption(), dialog.FolderLabel->Caption(), SaveGameTimersRest()});
        });
        if (file.empty()) script.Key(Keys::Escape);
        else script.Type(file.string()).Key(Keys::Return);
    }

    // Topic and text of each box in the order shown, so one comparison checks the wording, the
    // order and that no further box appeared.
    std::vector<Message> Messages() const
    {
        std::vector<Message> messages;
        for (const ShownBox& box : boxes.Boxes()) messages.emplace_back(box.topic, box.text);
        return messages;
    }

    std::string LookIn(const fs::path& folder) const { return "In " + folder.string(); }
};

} // namespace

TEST_F(SaveGameFlow, SavingOpensTheDialogInTheCreatedUserFolderAndAsksOnlyBeforeReplacing)
{
    const fs::path file = user.SavedGame("first");
    Player[PlayerF::Credits] = 5000;
    Answer(file);
    SaveGame();
    // The same path again, but now the file exists, so the question comes up; result 1 from
    // FMessage4 is the player's consent.
    Answer(file);
    boxes.Answer("FMessage4", 1);
    SaveGame();  // the folder exists now, and the file is replaced once the player agrees

    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].title, "Save game");
    EXPECT_EQ(dialogs[0].folder, LookIn(user.UserFolder()));
    EXPECT_TRUE(dialogs[0].timersRest);
    EXPECT_EQ(fs::file_size(file), SavedGameBytes);
    // One topic after two saves shows that the first save, to a new file, asked nothing.
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Replace saved game?"});
    EXPECT_TRUE(SaveGameTimersRun());
}

TEST_F(SaveGameFlow, AFailedSaveIsReportedWithTheSystemsText)
{
    // The parent folder is never created, so the write fails in the system and its own error text
    // must reach the box.
    Answer(user.Path() / "missing folder" / "game.vg2");
    SaveGame();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage3");
    EXPECT_EQ(boxes[0].topic, "Error");
    EXPECT_NE(boxes[0].text.find("No such file or directory"), std::string::npos);
    EXPECT_TRUE(SaveGameTimersRun());
}

TEST_F(SaveGameFlow, LoadingReportsRereadsTheDataFilesAndRestoresTheCommonSkills)
{
    struct Case {
        const char* what;
        int32_t savedStory;
        int32_t storyAfter;
        const char* storyTitleAfter;  // the saved state text, kept over the story file's own
    };
    // With these cases, story 3 comes back as 3, while 7 is not kept and becomes 0; the saved
    // title survives in all of them.
    const Case cases[] = {
        {"no story", 0, 0, "saved title"},
        {"story 3", 3, 3, "saved title"},
        {"unknown story", 7, 0, "saved title"},
    };
    const fs::path file = user.Path() / "game.vg2";
    for (const Case& c : cases) {
        // The checks below expect exactly one box and one dialog per round, so what the last round
        // recorded must go first.
        boxes.Clear();
        dialogs.clear();
        ClearGameState();
        Player[PlayerF::BackgroundStory] = c.savedStory;
        // Three values that tell the sources apart after the load: the title must come from the
        // saved game, the stem must give way to the one from the reread data files, and skill 57,
        // saved as 0, must end as 1.
        BackgroundStoryTexts[0][0][1] = "saved title";
        StoryFileName = "saved stem";
        PlayerCombatSkills[57] = 0;
        ASSERT_TRUE(SaveGameToFile(file).ok);
        // Wiped once more, so that the saved title and story 3 can only come back from the file.
        ClearGameState();

        Answer(file);
        EXPECT_TRUE(LoadGame()) << c.what;
        EXPECT_EQ(Player[PlayerF::BackgroundStory], c.storyAfter) << c.what;
        EXPECT_EQ(BackgroundStoryTexts[0][0][1], c.storyTitleAfter) << c.what;
        EXPECT_EQ(StoryFileName, "TheOstrand") << c.what;
        const std::vector<Message> loaded{{"Game loaded!", "The game has been successfully loaded."}};
        EXPECT_EQ(Messages(), loaded);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, "Load game");
        EXPECT_EQ(dialogs[0].folder, LookIn(user.UserFolder()));
        EXPECT_TRUE(dialogs[0].timersRest);
        EXPECT_TRUE(CommonSkillsSet()) << c.what;
        EXPECT_TRUE(SaveGameTimersRun());
    }
}

// The box reads the same for every refusal; the reason goes to the standard error line. The files
// are zeros after their first bytes, and sparse: a saved game's size costs no writing.
TEST_F(SaveGameFlow, ARefusedFileKeepsTheRunningGameButStillRereadsAndSetsTheSkills)
{
    // The second size misses a saved game's by a single byte, and the third has the full size, so
    // only its first bytes can give it away.
    const struct {
        const char* what;
        const char* start;
        size_t size;
        const char* reason;
    } cases[] = {
        {"short", "", RecordSize * 10, "too short for a saved game"},
        {"one byte short", "", SavedGameBytes - 1, "too short for a saved game"},
        {"foreign", "PK", SavedGameBytes, "not a saved game"},
    };
    for (const auto& c : cases) {
        const fs::path file = user.Path() / (std::string(c.what) + ".vg2");
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // the next line stretches it with zeros.
        std::ofstream(file, std::ios::binary) << c.start;
        fs::resize_file(file, c.size);
        // The date must survive the refusal, while the emptied stem shows whether the data files
        // were read again.
        GameDate = 345;
        StoryFileName = "";
        boxes.Clear();

        Answer(file);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadGame()) << c.what;
        const std::string errorLine = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(GameDate, 345) << c.what;
        const std::vector<Message> refused{{"Error", "Cannot load the selected file."}};
        EXPECT_EQ(Messages(), refused) << c.what;
        EXPECT_EQ(errorLine, "Vizizide 5: cannot load " + file.string() + ": " + c.reason + "\n") << c.what;
        EXPECT_EQ(StoryFileName, "TheOstrand") << c.what;
        EXPECT_TRUE(CommonSkillsSet()) << c.what;
    }
}

TEST_F(SaveGameFlow, ADataFileThatCannotBeReReadIsReportedAfterTheLoad)
{
    // Stands in for the data folder once the game is saved: the saved game itself is sound, so
    // LoadGame still succeeds and only the reread fails.
    TempHome emptyProgramFolder;
    const fs::path file = user.Path() / "game.vg2";
    ASSERT_TRUE(SaveGameToFile(file).ok);
    ::setenv("VIZIZIDE_DATA", emptyProgramFolder.Path().c_str(), 1);

    Answer(file);
    EXPECT_TRUE(LoadGame());
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].topic, "Game loaded!");
    EXPECT_EQ(boxes[1].topic, "Error");
    EXPECT_NE(boxes[1].text.find("TheOstrand.vgx"), std::string::npos);
}

TEST_F(SaveGameFlow, ACancelledLoadSaysNothingReadsNothingButStillSetsTheSkills)
{
    StoryFileName = "untouched";  // any data file read would change it
    Answer({});
    // Returns false as for a refused file, but without a box.
    EXPECT_FALSE(LoadGame());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(StoryFileName, "untouched");
    EXPECT_TRUE(CommonSkillsSet());
    EXPECT_TRUE(SaveGameTimersRun());
}

TEST_F(SaveGameFlow, WithoutADocumentsFolderNothingIsTouched)
{
    ::unsetenv("HOME");
    GameDate = 17;
    // No answer is queued for either call, because both must stop before a dialog opens.
    SaveGame();
    EXPECT_FALSE(LoadGame());

    EXPECT_TRUE(dialogs.empty());
    const Message error{"Error", "Could not find MyDocuments folder location."};
    EXPECT_EQ(Messages(), (std::vector<Message>{error, error}));
    // Unlike a cancelled load, this early end does not even set the common skills.
    EXPECT_EQ(PlayerCombatSkills[55], 0);
    EXPECT_EQ(GameDate, 17);
    EXPECT_TRUE(SaveGameTimersRun());
}

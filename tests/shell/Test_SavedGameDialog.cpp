// The save and load dialogs as the player uses them: the list of saved games, the keys any file
// dialog has, the question before saving over a game, and how they look.
#include "shell/ShellTestSupport.h"

#include "headless/BoxRecorder.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Screenshot.h"
#include "shell/Screen_MessageBoxBase.h"
#include "shell/Screen_SavedGameDialog.h"
#include "state/Variables.h"
#include "support/Screenshots.h"

#include <chrono>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SavedGameDialogs : public ShellTest {
protected:
    BoxRecorder boxes{script};

    // A few saved games, "Zeta" the newest and "alpha" the oldest, and a file that is no saved game.
    void SaveSomeGames()
    {
        const auto now = fs::file_time_type::clock::now();
        int age = 0;
        for (const char* name : {"Zeta.vg2", "Beta.VG2", "alpha.vg2", "notes.txt"}) {
            user.WriteInUserFolder(name);
            fs::last_write_time(user.UserFolder() / name, now - std::chrono::minutes(10 * age++));
        }
    }

    // Runs the dialog; the chosen file, or "" when it was cancelled.
    fs::path Choose(FileDialogKind kind)
    {
        fs::path chosen;
        return SavedGameDialog->Choose(kind, user.UserFolder(), chosen) ? chosen : fs::path();
    }

    std::vector<std::string> Listed() const { return SavedGameDialog->FileList->Items(); }
};

} // namespace

TEST_F(SavedGameDialogs, TheListShowsTheGamesNewestFirstWithWhenTheyWereSaved)
{
    SaveSomeGames();
    std::vector<std::string> listed;
    script.Call([&] { listed = Listed(); }).Key(Keys::Escape);
    EXPECT_EQ(Choose(FileDialogKind::Open), fs::path());
    EXPECT_EQ(listed, (std::vector<std::string>{"Zeta", "Beta", "alpha"}));
    EXPECT_FALSE(SavedGameDialog->NoGames->Visible());
}

TEST_F(SavedGameDialogs, TheSaveDialogOffersTheCaptainsNameAndAddsTheExtension)
{
    SaveSomeGames();
    PlayerName = "Ada";
    script.Key(Keys::Return);
    EXPECT_EQ(Choose(FileDialogKind::Save), user.SavedGame("Ada"));
    script.Type("Captain Kirk").Key(Keys::Return);
    EXPECT_EQ(Choose(FileDialogKind::Save), user.SavedGame("Captain Kirk")) << "typing replaces the offered name";
    PlayerName = "R2/D2";
    script.Key(Keys::Return);
    EXPECT_EQ(Choose(FileDialogKind::Save), user.SavedGame("R2-D2"));
    PlayerName = "Capt. Reyes";
    script.Key(Keys::Return);
    EXPECT_EQ(Choose(FileDialogKind::Save), user.SavedGame("Capt. Reyes")) << "a dot is no extension of its own";
    EXPECT_EQ(boxes.Count(), 0u);
}

// The arrows walk the list and put the game's name into the field; Enter takes it, but over a game
// only once the player agrees.
TEST_F(SavedGameDialogs, SavingOverAGameAsksFirst)
{
    SaveSomeGames();
    std::string named;
    BoxContent question;
    bool backInTheDialog = false;
    const auto box = [] { return dynamic_cast<const MessageBoxForm*>(Application::Instance().TopModalForm()); };
    script.Key(Keys::Down)
        .Key(Keys::Down)
        .Call([&] { named = SavedGameDialog->FileName->Text(); })
        .Key(Keys::Return)
        .Call([&] {
            ASSERT_NE(box(), nullptr);
            question = box()->Content();
        })
        .Key(Keys::Escape)  // "No"
        .Call([&] { backInTheDialog = Application::Instance().TopModalForm() == SavedGameDialog; })
        .Key(Keys::Return)
        .Key(Keys::Return);  // "Yes"
    EXPECT_EQ(Choose(FileDialogKind::Save), user.UserFolder() / "Beta.VG2");
    EXPECT_EQ(named, "Beta");
    EXPECT_TRUE(backInTheDialog);
    EXPECT_EQ(question.topic, "Replace saved game?");
    EXPECT_EQ(question.text, "A saved game named \"Beta\" already exists. Do you want to replace it?");
}

TEST_F(SavedGameDialogs, TheOpenDialogRefusesAMissingGameAndCancelTakesNothing)
{
    SaveSomeGames();
    std::string status;
    bool stillOpen = false;
    script.Type("missing")
        .Key(Keys::Return)
        .Call([&] {
            stillOpen = SavedGameDialog->Visible();
            status = SavedGameDialog->Status->Caption();
        })
        .Click("SavedGameDialog", "CancelCaption");
    EXPECT_EQ(Choose(FileDialogKind::Open), fs::path());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(status, "There is no saved game \"missing.vg2\". Check the name and try again.");
}

// A name that only the game's own files being written may hold, and what is neither a file nor a
// folder (a pipe named like a saved game), are refused in the dialog with the reason; a name that
// merely looks like one of those files is a saved game like any other.
TEST_F(SavedGameDialogs, NamesAndFilesTheGameCannotSaveToAreRefusedWithTheReason)
{
    fs::create_directories(user.UserFolder());
    ASSERT_EQ(::mkfifo((user.UserFolder() / "x.vg2").c_str(), 0600), 0);
    struct Case {
        FileDialogKind kind;
        const char* typed;
        const char* status;
    };
    const Case cases[] = {
        {FileDialogKind::Save, "Day 3: pirates", "A saved game's name cannot hold \":\"."},
        {FileDialogKind::Save, "x", "\"x.vg2\" is not a regular file."},
        {FileDialogKind::Open, "x", "\"x.vg2\" is not a regular file."},
    };
    for (const Case& c : cases) {
        std::string status;
        script.Type(c.typed)
            .Key(Keys::Return)
            .Call([&] { status = SavedGameDialog->Status->Caption(); })
            .Key(Keys::Escape);
        EXPECT_EQ(Choose(c.kind), fs::path()) << c.typed;
        EXPECT_EQ(status, c.status) << c.typed;
    }
    EXPECT_EQ(boxes.Count(), 0u) << "no question before refusing";
    EXPECT_TRUE(fs::is_fifo(user.UserFolder() / "x.vg2"));

    script.Type(".Captain.saving-2026ab").Key(Keys::Return);
    EXPECT_EQ(Choose(FileDialogKind::Save), user.SavedGame(".Captain.saving-2026ab"));
}

TEST_F(SavedGameDialogs, TheOpenDialogTakesADoubleClickedOrTypedGame)
{
    SaveSomeGames();
    for (int i = 10; i < 40; ++i) user.WriteInUserFolder("save" + std::to_string(i) + ".vg2");
    std::string underMouse;
    script.Call([&] {
              const ListBox& list = *SavedGameDialog->FileList;
              underMouse = list.Items()[size_t(list.ItemAt(list.Width() / 2, list.Height() / 2))];
          })
        .DoubleClick("SavedGameDialog", "FileList");
    const fs::path clicked = Choose(FileDialogKind::Open);
    EXPECT_EQ(clicked.stem(), underMouse);
    EXPECT_EQ(clicked.parent_path(), user.UserFolder());

    script.Type("zeta.VG2").Key(Keys::Return);
    EXPECT_EQ(Choose(FileDialogKind::Open), user.UserFolder() / "Zeta.vg2") << "found without regard to case";
}

// A game whose name holds a dot of its own is taken from the list by its file, not by its name.
TEST_F(SavedGameDialogs, AListedGameIsTakenAsItsFile)
{
    user.WriteInUserFolder("Run 2.5.vg2");
    script.Key(Keys::Down).Key(Keys::Return);
    EXPECT_EQ(Choose(FileDialogKind::Open), user.UserFolder() / "Run 2.5.vg2");
}

TEST_F(SavedGameDialogs, AMissingFolderShowsAnEmptyListAndCreatesNothing)
{
    size_t rows = 99;
    bool saysSo = false;
    script.Call([&] {
              rows = Listed().size();
              saysSo = SavedGameDialog->NoGames->Visible();
          })
        .Key(Keys::Down)
        .Key(Keys::Escape);
    EXPECT_EQ(Choose(FileDialogKind::Open), fs::path());
    EXPECT_EQ(rows, 0u);
    EXPECT_TRUE(saysSo);
    EXPECT_FALSE(fs::exists(user.UserFolder())) << "opening creates nothing";
}

TEST_F(SavedGameDialogs, Screenshots)
{
    SaveSomeGames();
    PlayerName = "Ada Lovelace";
    for (const FileDialogKind kind : {FileDialogKind::Save, FileDialogKind::Open}) {
        const char* name = kind == FileDialogKind::Save ? "saved_game_dialog_save" : "saved_game_dialog_load";
        script.Key(Keys::Down).MoveTo("SavedGameDialog", "OkCaption").Call([&] {
            SaveScreenshot(*SavedGameDialog, name);
        });
        script.Key(Keys::Escape);
        Choose(kind);
    }
}

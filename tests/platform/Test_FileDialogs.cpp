/*
 * Runs the open and save dialogs by script against a temporary home folder and checks the file
 * name they return, the files they list and what they show on a refusal. A dialog test makes the
 * home folder first, because the dialog's starting folder is looked up from it, and queues its
 * input before Execute, which returns only once the dialog has ended. What exists only while the
 * dialog is up is copied into locals by a Call step and compared afterwards.
 */
#include "ScreenPixels.h"
#include "support/TempHome.h"

#include "files/UserFolder.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ScriptedEventSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const char* const SavedGameFilter = "Vizizide 5: Ostrand Savegame|*.vg2";

// A saved-game dialog as saving and loading open it, in the user's folder.
FileDialog SavedGameDialog(FileDialogMode mode)
{
    FileDialog dialog(mode);
    dialog.InitialDir = UserFolder();
    dialog.Filter = SavedGameFilter;
    dialog.DefaultExt = "vg2";
    return dialog;
}

// The form has to exist when this runs, since the result of FindForm is used unchecked; the tests
// therefore call it from a Call step, while the dialog is up. A control of another type than T
// gives null.
template <class T>
T* Find(const std::string& form, const std::string& control)
{
    return dynamic_cast<T*>(Application::Instance().FindForm(form)->FindControl(control));
}

// The user's folder with a few saved games and a file the filter leaves out.
struct SavedGames {
    // A member, so the home folder is in place before the constructor's body writes into it.
    TempHome home;
    SavedGames()
    {
        for (const char* name : {"Zeta.vg2", "alpha.vg2", "Beta.VG2", "notes.txt"}) home.WriteInUserFolder(name);
    }
};
} // namespace

TEST(FileDialogs, TheFilterListsMatchingFilesWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* patterns;
        bool matches;
    };
    // A pattern has to cover the whole name, so "game.vg2.bak" fails "*.vg2". A semicolon
    // separates alternatives, and "?" takes exactly one character: "g1.vg2" passes "g?.vg2" and
    // "g12.vg2" does not.
    const Case cases[] = {
        {"Game.vg2", "*.vg2", true},      {"GAME.VG2", "*.vg2", true},  {"game.vg2.bak", "*.vg2", false},
        {"game.vg", "*.vg2", false},      {"a.txt", "*.vg2;*.txt", true}, {"anything", "*", true},
        {"g1.vg2", "g?.vg2", true},       {"g12.vg2", "g?.vg2", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchesFilter(c.name, c.patterns), c.matches) << c.name << " " << c.patterns;
}

TEST(FileDialogs, TheSaveDialogAddsTheExtensionToABareName)
{
    SavedGames games;
    ScriptedEventSource script;
    std::vector<std::string> listed;
    script.Call([&] { listed = Find<ListBox>("SaveDialog", "FileList")->Items(); })
        .Type("Captain Kirk")
        .Key(Keys::Return);
    FileDialog dialog = SavedGameDialog(FileDialogMode::Save);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, games.home.SavedGame("Captain Kirk").string());
    // The order ignores case as well: by plain byte values "Beta.VG2" and "Zeta.vg2" would come
    // before "alpha.vg2".
    EXPECT_EQ(listed, (std::vector<std::string>{"alpha.vg2", "Beta.VG2", "Zeta.vg2"}));
}

TEST(FileDialogs, SavingOverAnExistingFileAsksNothing)
{
    SavedGames games;
    ScriptedEventSource script;
    script.DoubleClick("SaveDialog", "FileList");  // below the rows: nothing chosen
    // With nothing chosen, the first Down takes row 0 (alpha.vg2) and the second row 1 (Beta.VG2).
    script.Key(Keys::Down).Key(Keys::Down).Click("SaveDialog", "OK");
    FileDialog dialog = SavedGameDialog(FileDialogMode::Save);
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(fs::path(dialog.FileName).filename(), "Beta.VG2");
}

TEST(FileDialogs, TheOpenDialogRefusesAMissingFileAndCancelReturnsFalse)
{
    SavedGames games;
    ScriptedEventSource script;
    std::string status;
    bool stillOpen = false;
    script.Type("missing")
        .Key(Keys::Return)
        .Call([&] {
            // Read while the dialog is still up, to show that the refusal did not close it; Escape
            // then ends it.
            stillOpen = Application::Instance().FindForm("OpenDialog")->Visible();
            status = Find<Label>("OpenDialog", "Status")->Caption();
        })
        .Key(Keys::Escape);
    FileDialog dialog = SavedGameDialog(FileDialogMode::Open);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(status, "missing.vg2\nFile not found. Check the file name and try again.");
    EXPECT_EQ(dialog.FileName, "");
}

TEST(FileDialogs, TheOpenDialogTakesADoubleClickedOrTypedFile)
{
    SavedGames games;
    const fs::path folder = games.home.UserFolder();
    // Thirty more files fill the list past its middle, where the double click is expected to land.
    for (int i = 10; i < 40; ++i) games.home.WriteInUserFolder("save" + std::to_string(i) + ".vg2");

    ScriptedEventSource script;
    std::string underMouse;
    script.Call([&] {
              ListBox* list = Find<ListBox>("OpenDialog", "FileList");
              // ItemAt gives -1 where there is no row, which would index far outside the items, so
              // the middle of the list must hold one.
              underMouse = list->Items()[size_t(list->ItemAt(list->Width() / 2, list->Height() / 2))];
          })
        .DoubleClick("OpenDialog", "FileList");
    FileDialog clicked = SavedGameDialog(FileDialogMode::Open);
    ASSERT_TRUE(clicked.Execute());
    EXPECT_EQ(clicked.FileName, (folder / underMouse).string());

    script.Type("zeta.VG2").Key(Keys::Return);
    FileDialog typed = SavedGameDialog(FileDialogMode::Open);
    ASSERT_TRUE(typed.Execute());
    EXPECT_EQ(typed.FileName, (folder / "Zeta.vg2").string()) << "found without regard to letter case";

    // The refused name leaves the dialog open, so Escape is needed for Execute to return.
    script.Type("Beta.VG2.old").Key(Keys::Return).Key(Keys::Escape);
    FileDialog withExtension = SavedGameDialog(FileDialogMode::Open);
    EXPECT_FALSE(withExtension.Execute()) << "a name with an extension of its own gets none added";
}

TEST(FileDialogs, AMissingFolderShowsAnEmptyList)
{
    TempHome home;
    ScriptedEventSource script;
    // Starts at a number the empty list cannot give, so the 0 below proves that the step ran.
    size_t rows = 99;
    script.Call([&] { rows = Find<ListBox>("OpenDialog", "FileList")->Items().size(); }).Click("OpenDialog", "Cancel");
    FileDialog dialog = SavedGameDialog(FileDialogMode::Open);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(rows, 0u);
    EXPECT_FALSE(fs::exists(UserFolder())) << "opening creates nothing";
}

/*
 * Checks where the user folder is placed, inside a temporary home. The first test builds up its
 * sources step by step, each taking precedence over those before it, so the order of its steps
 * matters. The others cover a missing HOME and repeated creation.
 */
#include "state/UserFolder.h"

#include "state/TempUserFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(UserFolder, DocumentsFolderIsFoundInTheXdgOrder)
{
    TempUserFolder home;
    const fs::path root = home.Root();

    // Nothing configured and no Documents folder: the home folder.
    EXPECT_EQ(GetMyDocumentsPath(), root);
    EXPECT_EQ(GetUserFolder(), root / "Vizizide5");

    fs::create_directory(root / "Documents");
    EXPECT_EQ(GetMyDocumentsPath(), root / "Documents");

    fs::create_directories(root / ".config");
    std::ofstream(root / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\n"
        << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        << "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n";
    // $HOME in the file is expanded. Papiere is never created, so a configured folder need not
    // exist, whereas Documents counted only once it did.
    EXPECT_EQ(GetMyDocumentsPath(), root / "Papiere");

    ::setenv("XDG_DOCUMENTS_DIR", "/srv/docs", 1);
    EXPECT_EQ(GetMyDocumentsPath(), fs::path("/srv/docs"));
    ::setenv("XDG_DOCUMENTS_DIR", "relative/docs", 1);  // not a usable path: ignored
    // Falls back to the file's entry, not straight to Documents.
    EXPECT_EQ(GetMyDocumentsPath(), root / "Papiere");
}

TEST(UserFolder, NoHomeRaisesTheGamesOwnText)
{
    TempUserFolder home;
    ::unsetenv("HOME");
    try {
        GetUserFolder();
        FAIL() << "expected an error";
    } catch (const DocumentsFolderError& error) {
        EXPECT_STREQ(error.what(), "Could not find MyDocuments folder location.");
    }
}

TEST(UserFolder, CreatingTheFolderTwiceIsNoError)
{
    TempUserFolder home;
    EXPECT_EQ(CreateUserFolder(), home.UserFolder());
    // The second call finds the folder in place and returns the same path.
    EXPECT_EQ(CreateUserFolder(), home.UserFolder());
    EXPECT_TRUE(fs::is_directory(home.UserFolder()));
}

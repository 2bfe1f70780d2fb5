#include "support/TempHome.h"

#include "files/UserFolder.h"
#include "platform/OpenAddress.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

// Each step adds a source that outranks those before it and leaves the earlier ones in place, so
// the order of the steps is itself the check of precedence.
TEST(UserFolder, TheDocumentsFolderComesFromTheDesktopSettingsThenDocumentsThenHome)
{
    TempHome home;
    const fs::path h = home.Path();
    EXPECT_EQ(UserFolder(), h / "Vizizide5") << "no Documents folder: the home folder";

    fs::create_directories(h / "Documents");
    EXPECT_EQ(DocumentsFolder(), h / "Documents");

    // Dokumente is never created: a folder named by the settings counts even when it does not
    // exist, while the plain Documents folder had to be there.
    home.Write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(DocumentsFolder(), h / "Dokumente");

    ::setenv("XDG_DOCUMENTS_DIR", (h / "Papers").c_str(), 1);
    EXPECT_EQ(DocumentsFolder(), h / "Papers");

    EXPECT_FALSE(fs::exists(h / "Papers" / "Vizizide5")) << "only created on demand";
    // Papers does not exist yet either, so the call has to create the parent folder too.
    EXPECT_EQ(CreateUserFolderOnDemand(), h / "Papers" / "Vizizide5");
    EXPECT_TRUE(fs::is_directory(h / "Papers" / "Vizizide5"));
    EXPECT_NO_THROW(CreateUserFolderOnDemand()) << "an existing folder is no error";
}

TEST(UserFolder, OnlyTheWholeDocumentsKeyOfTheDesktopSettingsCounts)
{
    TempHome home;
    const fs::path h = home.Path();
    // Both longer keys stand before the real one, so a reader that compared only the start of the
    // key would answer Old or /elsewhere. The real entry also has blanks around its name and
    // equals sign.
    home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR_BACKUP=\"$HOME/Old\"\nXDG_DOCUMENTS_DIRS=\"/elsewhere\"\n"
                                         "  XDG_DOCUMENTS_DIR = \"$HOME/Texts\"\n");
    EXPECT_EQ(DocumentsFolder(), h / "Texts");

    home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR_BACKUP=\"$HOME/Old\"\n");
    EXPECT_EQ(DocumentsFolder(), h) << "no entry: no Documents folder either, so the home folder";
}

// The desktop's tool writes a folder's name as a shell word in double quotes, and its scripts read
// the file by running it: a backslash keeps the next `"`, `\`, `$` or `` ` `` as it is.
TEST(UserFolder, TheDesktopSettingsAreReadAsTheShellReadsThem)
{
    TempHome home;
    const fs::path h = home.Path();
    const struct {
        const char* entry;  // the value of XDG_DOCUMENTS_DIR as the file holds it
        fs::path folder;
    } cases[] = {
        {R"("$HOME/Say \"Cheese\"")", h / "Say \"Cheese\""},
        {R"("$HOME/Back\\slash")", h / "Back\\slash"},
        {R"("$HOME/\$HOME and \`ticks\`")", h / "$HOME and `ticks`"},
        {R"("$HOME/a\b")", h / "a\\b"},  // other letters keep the backslash
        {R"("\$HOME/Texts")", h},  // a name, not the home folder: not absolute
        {R"("/srv/\"quoted\" papers" # a comment)", "/srv/\"quoted\" papers"},
        {R"("$HOME")", h},
        {R"("$HOME/unfinished\")", h},  // no closing quote
    };
    // In the last case the backslash keeps the closing quote as part of the name, so the word
    // never ends and the entry is dropped: the answer is the home folder, as without an entry.
    for (const auto& c : cases) {
        home.Write(".config/user-dirs.dirs", std::string("XDG_DOCUMENTS_DIR=") + c.entry + "\n");
        EXPECT_EQ(DocumentsFolder(), c.folder) << c.entry;
    }
}

TEST(UserFolder, APipeInPlaceOfTheDesktopSettingsIsPassedOverAtOnce)
{
    TempHome home;
    fs::create_directories(home.Path() / ".config");
    // Nobody writes to this pipe, so a plain open for reading would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo((home.Path() / ".config" / "user-dirs.dirs").c_str(), 0600), 0);
    EXPECT_EQ(DocumentsFolder(), home.Path());
}

TEST(UserFolder, WithoutHomeNoFolderIsFound)
{
    TempHome home;
    ::unsetenv("HOME");
    // Caught by hand because the text is checked as well as the type; an exception of another type
    // leaves the test and fails it.
    try {
        DocumentsFolder();
        FAIL() << "expected an error";
    } catch (const NoDocumentsFolder& e) {
        EXPECT_STREQ(e.what(), "Could not find MyDocuments folder location.");
    }
}

TEST(UserFolder, TheCacheFolderIsTheDesktopsCacheFolderElseTheHomesOwn)
{
    TempHome home;
    const fs::path h = home.Path();
    const struct {
        const char* cacheHome;  // XDG_CACHE_HOME, nullptr for unset
        bool withHome;
        fs::path folder;
    } cases[] = {
        {nullptr, true, h / ".cache" / "vizizide5"},
        {"/var/cache/players/ann", true, "/var/cache/players/ann/vizizide5"},
        {"relative/cache", true, h / ".cache" / "vizizide5"},  // not absolute: not taken
        {"", true, h / ".cache" / "vizizide5"},
        {"/var/cache/players/ann", false, "/var/cache/players/ann/vizizide5"},
        {nullptr, false, ""},  // nowhere to keep anything
    };
    // Both variables are set or unset in every round, so no case inherits a value from the one
    // before.
    for (const auto& c : cases) {
        if (c.cacheHome)
            ::setenv("XDG_CACHE_HOME", c.cacheHome, 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
        if (c.withHome)
            ::setenv("HOME", h.c_str(), 1);
        else
            ::unsetenv("HOME");
        EXPECT_EQ(CacheFolder(), c.folder) << (c.cacheHome ? c.cacheHome : "(unset)") << (c.withHome ? "" : ", no HOME");
    }
    EXPECT_FALSE(fs::exists(h / ".cache")) << "never created by asking";
}

TEST(OpenAddress, TheOpenerGetsTheAddressAsOneArgumentWithoutAShell)
{
    TempHome home;
    fs::path bin = home.Path() / "bin";
    fs::path record = home.Path() / "opened.txt";
    // Records the number of arguments and the first of them, so an address that arrives whole
    // reads as "1|" and the address.
    home.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record.string() + "'\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    const fs::path trap = home.Path() / "pwned";
    const std::string address = "https://example.org/a b?x=1&y=$(touch " + trap.string() + ");z";
    // Kept and asserted only after PATH is restored, since a failed ASSERT returns from the test
    // at once.
    bool started = OpenAddress(address);
    errno = 0;
    // With WNOHANG a running child would give 0 and a finished one its process id; only a process
    // without children gets -1 and ECHILD.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD) << "the opener is no child of ours: nothing is left to reap";
    EXPECT_FALSE(OpenAddress("--help"));
    EXPECT_FALSE(OpenAddress("https://example.org/\nsecond"));
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(started);

    // The opener runs on its own; give it a moment of real time.
    std::string seen;
    // Waits at most 200 times 10 ms, about two seconds. A record that is missing or still empty
    // leaves the string empty, and the loop tries again.
    for (int i = 0; i < 200 && seen.empty(); ++i) {
        std::ifstream in(record);
        std::getline(in, seen);
        if (seen.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(seen, "1|" + address);
    EXPECT_FALSE(fs::exists(trap)) << "no shell read the address";
}

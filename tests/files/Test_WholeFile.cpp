/*
 * Checks that a file is replaced whole or left as it was, and that the temporary file behind this
 * neither stays nor endangers other files. Most tests call ReplaceFile, which does the job in one
 * go, then compare the folder's full list of names, so a forgotten temporary shows up as an extra
 * name. The last test drives FileReplacement by hand to see the folder between Write and Commit.
 * The clean-up of leftovers is tried against names and kinds of file that only resemble them.
 */
#include "files/ReplacementNames.h"
#include "files/WholeFile.h"
#include "state/SaveGame.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string_view>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, so a comparison with the expected content
// fails rather than throws.
std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Hidden names are listed too, which is what makes temporaries visible. The iterator gives no
// fixed order, so the names are sorted and expected lists must be sorted as well.
std::vector<std::string> FolderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FileReplacing : public ::testing::Test {
protected:
    TempHome home;
    // Built from `home`, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    fs::path file = home.Path() / "game.vg2";

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next step.
    void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

} // namespace

TEST_F(FileReplacing, AFileTheUserMayNotWriteIsRefusedWithTheSystemsTextAndStaysAsItWas)
{
    Write(file, "the previous save");
    // The folder stays writable, and a rename asks only for that. The refusal must therefore come
    // from looking at the file's own permissions.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);

    const std::string error = ReplaceFile(file, "new", 3);
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(ReadText(file), "the previous save");
    EXPECT_EQ(FolderNames(home.Path()), std::vector<std::string>{"game.vg2"});
}

TEST_F(FileReplacing, TheReplacementKeepsThePermissionsOfTheFileItReplaces)
{
    struct Case {
        const char* what;
        bool existing;
        fs::perms before;
        fs::perms after;
    };
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms shared = rw | fs::perms::group_read | fs::perms::group_write | fs::perms::others_read;
    // In octal the modes are 0600, 0664 and, for a new file, 0644. The usual umask of 022 would
    // cut 0664 to 0644, so the shared case shows that the old mode is really carried over.
    const Case cases[] = {
        {"private file", true, rw, rw},
        {"shared file", true, shared, shared},
        {"new file", false, fs::perms::none, rw | fs::perms::group_read | fs::perms::others_read},
    };
    for (const Case& c : cases) {
        // Clears the previous round's file, so the new-file case truly starts without one;
        // removing a missing file is no error.
        fs::remove(file);
        if (c.existing) {
            Write(file, "old");
            fs::permissions(file, c.before);
        }
        ASSERT_EQ(ReplaceFile(file, "new", 3), "") << c.what;
        EXPECT_EQ(fs::status(file).permissions(), c.after) << c.what;
        EXPECT_EQ(ReadText(file), "new") << c.what;
    }
}

TEST_F(FileReplacing, ASymbolicLinkStaysAndTheFileItNamesIsReplaced)
{
    fs::create_directories(home.Path() / "elsewhere");
    const fs::path real = home.Path() / "elsewhere" / "real.vg2";
    Write(real, "old");
    fs::create_symlink(real, file);

    ASSERT_EQ(ReplaceFile(file, "new", 3), "");
    // A rename onto the link's own path would have put a regular file in its place and left the
    // old text in the real one.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadText(real), "new");
    EXPECT_EQ(FolderNames(home.Path() / "elsewhere"), std::vector<std::string>{"real.vg2"});
}

// The file being written is hidden and named with a character no saved game's name may hold; no
// file the replacement did not make itself is ever removed, whatever its name looks like, and a
// save the player named like the game's own files stays a saved game.
TEST_F(FileReplacing, ASaveRemovesNoFileItDidNotMakeItself)
{
    const std::string mark(1, TemporaryNameMark);
    // The middle name has the exact form of a leftover, the other two lack the mark. A save must
    // spare all three, since only the start-up's clean-up may judge by name.
    const std::vector<std::string> others{".Captain.saving-2026ab", ".old.vg2" + mark + "saving-Ab12Cd",
                                          ".notes.saving-kept"};
    for (const std::string& name : others) Write(home.Path() / name, "kept");

    ASSERT_EQ(ReplaceFile(file, "new", 3), "");
    // The target itself looks like a temporary here, yet it is replaced like any other save and
    // adds no new name to the folder.
    ASSERT_EQ(ReplaceFile(home.Path() / ".Captain.saving-2026ab", "saved", 5), "");

    std::vector<std::string> expected = others;
    expected.push_back("game.vg2");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(home.Path()), expected);
    EXPECT_EQ(ReadText(home.Path() / ".Captain.saving-2026ab"), "saved");
    EXPECT_EQ(ReadText(home.Path() / (".old.vg2" + mark + "saving-Ab12Cd")), "kept");
}

// A pipe or a folder under the name is refused with the reason, and stays as it was, directly or
// through a symbolic link.
TEST_F(FileReplacing, WhatIsNoRegularFileIsRefusedAndStays)
{
    const fs::path pipe = home.Path() / "x.vg2";
    // Opening a pipe for writing can wait for a reader, and there is none here, so the kind of
    // file has to be known before such an open.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(home.Path() / "folder.vg2");
    fs::create_symlink(pipe, home.Path() / "link.vg2");
    const std::pair<fs::path, const char*> cases[] = {
        {pipe, "not a regular file"},
        {home.Path() / "link.vg2", "not a regular file"},
        {home.Path() / "folder.vg2", "Is a directory"},
    };
    for (const auto& [target, reason] : cases) {
        const std::string error = ReplaceFile(target, "new", 3);
        // The message carries the path that was asked for: for the link it names link.vg2, not the
        // pipe behind it.
        EXPECT_EQ(error, target.string() + ": " + reason);
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(home.Path() / "folder.vg2"));
    EXPECT_EQ(FolderNames(home.Path()), (std::vector<std::string>{"folder.vg2", "link.vg2", "x.vg2"}));
}

// The start-up's clean-up takes exactly the leftovers of saves cut off more than a minute ago and
// nothing else, whatever its name looks like or whatever stands under a leftover's name.
TEST_F(FileReplacing, TheCleanUpRemovesOnlyOldLeftoversOfCutOffSaves)
{
    struct Case {
        std::string name;
        bool removed;
    };
    // A leftover's name is a dot, at least one character, ":saving-" and exactly six letters or
    // digits. Most of the kept names break one part of that form.
    const Case files[] = {
        {".game.vg2:saving-Ab12Cd", true},
        {".GeneralData_Exp.int:saving-0aZ9xY", true},
        {".Trip 1.5.vg2:saving-zzzzzz", true},
        {"game.vg2", false},
        {".Captain.saving-2026ab", false},       // no mark
        {"game.vg2:saving-Ab12Cd", false},       // not hidden
        {".:saving-Ab12Cd", false},              // no name before the mark
        {".game.vg2:saving-Ab12C", false},       // one letter short
        {".game.vg2:saving-Ab12Cde", false},     // one letter more
        {".game.vg2:saving-Ab-2Cd", false},      // a letter mkstemp never puts there
        {".game.vg2:Saving-Ab12Cd", false},
        {".game.vg2:saving-Ab12Cd.vg2", false},
        {"notes.txt", false},
    };
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    // Must run after the file is written, because writing renews the time that the age is measured
    // by.
    const auto age = [&](const fs::path& path) { fs::last_write_time(path, longAgo); };
    for (const Case& c : files) {
        Write(home.Path() / c.name, "left");
        age(home.Path() / c.name);
    }
    const std::string fresh = ".fresh.vg2:saving-Ab12Cd";  // another game may be saving it
    Write(home.Path() / fresh, "being written");
    const std::string folder = ".folder.vg2:saving-Ab12Cd";
    fs::create_directory(home.Path() / folder);
    // Aged like the leftovers, so the folder is spared for what it is and not for being new.
    age(home.Path() / folder);
    const std::string link = ".link.vg2:saving-Ab12Cd";
    // The target is an old regular file, so code that followed the link would take the link for a
    // leftover.
    fs::create_symlink(home.Path() / "game.vg2", home.Path() / link);
    const std::string linked = ".linked.vg2:saving-Ab12Cd";  // a second name kept on purpose
    Write(home.Path() / linked, "kept");
    // Gives the file two hard links. Its name and age match a leftover's, so the second link is
    // all that tells it apart.
    fs::create_hard_link(home.Path() / linked, home.Path() / "kept copy");
    age(home.Path() / linked);
    const std::string pipe = ".pipe.vg2:saving-Ab12Cd";
    ASSERT_EQ(::mkfifo((home.Path() / pipe).c_str(), 0600), 0);
    const fs::path inside = home.Path() / "sub" / ".game.vg2:saving-Ab12Cd";  // only the folder itself
    fs::create_directory(inside.parent_path());
    Write(inside, "left");
    age(inside);

    RemoveLeftoverReplacements(home.Path());

    std::vector<std::string> expected{fresh, folder, link, linked, "kept copy", pipe, "sub"};
    for (const Case& c : files)
        if (!c.removed) expected.push_back(c.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(home.Path()), expected);
    EXPECT_TRUE(fs::exists(inside));
    EXPECT_EQ(ReadText(home.Path() / "game.vg2"), "left") << "the file a link under such a name points to";

    // A folder that does not exist is passed over without an exception and is not created.
    RemoveLeftoverReplacements(home.Path() / "missing");
    EXPECT_FALSE(fs::exists(home.Path() / "missing"));
}

// The file being written fits wherever the saved file's own name fits (255 bytes), holds the start
// of that name cut between two characters, and is still known for a leftover.
TEST_F(FileReplacing, ALongNameIsSavedAndItsTemporaryStaysRecognisable)
{
    const std::string twoByteLetter = "\xC3\xA9";  // é
    std::string twoByteName = "a";
    while (twoByteName.size() + 4 < 255) twoByteName += twoByteLetter;
    struct Case {
        const char* what;
        std::string name;
    };
    const Case cases[] = {
        {"short", "game.vg2"},
        {"240 bytes", std::string(236, 'a') + ".vg2"},
        {"241 bytes", std::string(237, 'b') + ".vg2"},
        {"255 bytes", std::string(251, 'c') + ".vg2"},
        {"255 bytes of two-byte letters", twoByteName + ".vg2"},
    };
    constexpr size_t NameMax = 255;
    // Comes to 15 bytes, which leaves 240 for the saved name: 240 bytes fit whole and 241 are the
    // first to be cut. In the two-byte name a letter covers offsets 239 and 240, so a cut at 240
    // would split it and only 239 bytes can be kept.
    constexpr size_t AddedBytes = std::string_view(".:saving-XXXXXX").size();
    for (const Case& c : cases) {
        ASSERT_LE(c.name.size(), NameMax) << c.what;
        FileReplacement save(home.Path() / c.name);
        save.Write("new", 3);
        // Taken between Write and Commit, the only time the temporary can be seen; the saved name
        // must not exist yet.
        const std::vector<std::string> writing = FolderNames(home.Path());
        ASSERT_EQ(writing.size(), 1u) << c.what << ": " << save.Commit();
        const std::string& temporary = writing.front();
        EXPECT_LE(temporary.size(), NameMax) << c.what;
        EXPECT_TRUE(IsReplacementName(temporary)) << c.what;
        // Drops the leading dot and the 14 bytes from the mark on. For game.vg2 the temporary has
        // 23 bytes, and the 8 from offset 1 are the name.
        const std::string kept = temporary.substr(1, temporary.size() - AddedBytes);
        EXPECT_EQ(c.name.rfind(kept, 0), 0u) << c.what << ": " << temporary;
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so the first byte left out
        // must not be one. A name kept whole has no such byte to look at.
        EXPECT_TRUE(kept.size() == c.name.size() || (c.name[kept.size()] & 0xC0) != 0x80)
            << c.what << ": cut inside a letter";

        ASSERT_EQ(save.Commit(), "") << c.what;
        EXPECT_EQ(FolderNames(home.Path()), std::vector<std::string>{c.name}) << c.what;
        EXPECT_EQ(ReadText(home.Path() / c.name), "new") << c.what;
        // The next round expects its temporary to be alone in the folder.
        fs::remove(home.Path() / c.name);
    }
}

#include "state/SaveGame.h"
#include "state/WholeFile.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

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
    fs::path file = home.Path() / "game.vg2";

    void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

} // namespace

TEST_F(FileReplacing, AFileTheUserMayNotWriteIsRefusedWithTheSystemsTextAndStaysAsItWas)
{
    Write(file, "the previous save");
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
    const Case cases[] = {
        {"private file", true, rw, rw},
        {"shared file", true, shared, shared},
        {"new file", false, fs::perms::none, rw | fs::perms::group_read | fs::perms::others_read},
    };
    for (const Case& c : cases) {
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
    const std::vector<std::string> others{".Captain.saving-2026ab", ".old.vg2" + mark + "saving-Ab12Cd",
                                          ".notes.saving-kept"};
    for (const std::string& name : others) Write(home.Path() / name, "kept");

    ASSERT_EQ(ReplaceFile(file, "new", 3), "");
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
        EXPECT_EQ(error, target.string() + ": " + reason);
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(home.Path() / "folder.vg2"));
    EXPECT_EQ(FolderNames(home.Path()), (std::vector<std::string>{"folder.vg2", "link.vg2", "x.vg2"}));
}

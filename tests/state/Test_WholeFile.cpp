#include "state/SaveGame.h"
#include "state/SavedGameList.h"
#include "state/WholeFile.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <unistd.h>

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

TEST_F(FileReplacing, TemporaryFilesOfAKilledSaveGoAtTheNextSaveButNotThoseOfASaveStillRunning)
{
    const fs::path abandoned = home.Path() / ".old.vg2.saving-Ab12Cd";
    const fs::path running = home.Path() / ".other.vg2.saving-Zz99Yy";
    Write(abandoned, std::string(4096, 'x'));
    Write(running, "being written");
    Write(home.Path() / ".notes.saving-kept", "a file of the player's that only looks alike");
    const int writer = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);

    ASSERT_EQ(ReplaceFile(file, "new", 3), "");
    ::close(writer);
    const std::vector<std::string> expected{".notes.saving-kept", ".other.vg2.saving-Zz99Yy", "game.vg2"};
    EXPECT_EQ(FolderNames(home.Path()), expected);
    const std::vector<SavedGameEntry> listed = ListSavedGames(home.Path());
    ASSERT_EQ(listed.size(), 1u) << "a save being written is no saved game of the dialogs";
    EXPECT_EQ(listed[0].name, "game");
}

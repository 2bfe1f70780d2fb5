#include "state/SaveGame.h"
#include "files/ReplacementNames.h"
#include "state/IntMath.h"
#include "state/SaveGameFormat.h"
#include "state/SavedGameChecks.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include "state/SavedStateSnapshot.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives every saved value a different content: negative and extreme numbers, empty, long,
// non-ASCII and exactly 255-character texts. Fields that index a table get an index a load accepts.
void FillSavedStateWithVariedValues()
{
    struct Filler final : SavedValueVisitor {
        int32_t n = 0;
        int t = 0;
        void Number(int32_t& value) override
        {
            ++n;
            value = n % 97 == 0 ? MinInt32 : n % 89 == 0 ? MaxInt32 : (n % 2 ? -n : n * 3);
        }
        void Row(TDataRow& row) override
        {
            SavedValueVisitor::Row(row);
            for (int f; (f = SavedFieldOutOfRange(row, row)) != NoFieldOutOfRange;) row[f] = 1;
        }
        void Text(std::string& text) override
        {
            ++t;
            switch (t % 5) {
            case 0: text.clear(); break;
            case 1: text = "Name " + std::to_string(t); break;
            case 2: text = "S\xC3\xB8ren\xC2\xB4s \xE2\x82\xAC" + std::to_string(t); break;  // Søren´s €
            case 3: text = std::string(255, static_cast<char>('a' + t % 26)); break;
            default: text = " blanks kept  "; break;
            }
        }
    } filler;
    VisitSavedGame(filler);
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Where the row `Player` starts in the file (records counted from 0).
constexpr size_t PlayerFirstRecord = 187254;

// The last number record (the date), which lies in the last piece a load reads.
size_t LastNumberRecord()
{
    struct Counter final : SavedValueVisitor {
        size_t records = 0;
        size_t lastNumber = 0;
        void Number(int32_t&) override { lastNumber = records++; }
        void Text(std::string&) override { ++records; }
    } counter;
    VisitSavedGame(counter);
    return counter.lastNumber;
}

class SaveGameFile : public ::testing::Test {
protected:
    TempHome home;
    fs::path path = home.Path() / "game.vg2";
};

} // namespace

TEST_F(SaveGameFile, AVariedGameSavesAndLoadsBackEqual)
{
    FillSavedStateWithVariedValues();
    PlayerName = std::string(300, 'p');
    SavedStateSnapshot saved = TakeSavedStateSnapshot();
    saved.texts[256840 - 252098] = std::string(255, 'p');  // the name comes back cut

    ASSERT_TRUE(SaveGameToFile(path).ok);
    EXPECT_EQ(fs::file_size(path), SavedGameBytes);

    ClearGameState();
    EnemyShip[Ship::ActionPointsLeft] = 77;  // not in the file, so a load leaves it
    SaveGameResult result = LoadGameFromFile(path);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(TakeSavedStateSnapshot() == saved);
    EXPECT_EQ(EnemyShip[Ship::ActionPointsLeft], 77);
}

// A saved game is its records: whatever a file holds after the last one is left unread, from the
// disk as from memory.
TEST_F(SaveGameFile, BytesAfterTheLastRecordAreLeftUnread)
{
    FillSavedStateWithVariedValues();
    const SavedStateSnapshot saved = TakeSavedStateSnapshot();
    ASSERT_TRUE(SaveGameToFile(path).ok);
    const std::string good = ReadBytes(path);
    std::string record(RecordSize, '\0');
    PutTextRecord(record.data(), "12345");

    struct Case { const char* what; std::string tail; };
    const Case cases[] = {
        {"part of a record", std::string(300, 'z')},
        {"a whole record", record},
        {"a second saved game", good},
    };
    for (const Case& c : cases) {
        const std::string bytes = good + c.tail;
        WriteBytes(path, bytes);
        ClearGameState();
        const SaveGameResult fromDisk = LoadGameFromFile(path);
        ASSERT_TRUE(fromDisk.ok) << c.what << ": " << fromDisk.error;
        EXPECT_TRUE(TakeSavedStateSnapshot() == saved) << c.what;
        ClearGameState();
        ASSERT_TRUE(LoadGameFromBytes(bytes.data(), bytes.size(), "memory").ok) << c.what;
        EXPECT_TRUE(TakeSavedStateSnapshot() == saved) << c.what;
    }
}

TEST_F(SaveGameFile, SavingReplacesAnExistingFileAndLeavesNothingBeside)
{
    WriteBytes(path, "an older save");
    GameDate = 4321;
    ASSERT_TRUE(SaveGameToFile(path).ok);
    EXPECT_EQ(fs::file_size(path), SavedGameBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path()), fs::directory_iterator()), 1);
}

TEST_F(SaveGameFile, DamagedOrForeignFilesAreRefusedAndTheGameStaysAsItWas)
{
    ClearGameState();
    GameDate = 99;
    Player[PlayerF::Credits] = -12345;
    ASSERT_TRUE(SaveGameToFile(path).ok);
    const std::string good = ReadBytes(path);

    std::mt19937 generator(5);
    std::string random(SavedGameBytes, '\0');
    for (char& byte : random) byte = static_cast<char>(generator());
    std::string wordInNumberBlock = good;
    wordInNumberBlock.replace(0, 16, "\x0FNot a number at");
    // Only a value that indexes a table differs from the good file.
    const auto withPlayerField = [&](int field, const std::string& text) {
        std::string bytes = good;
        std::string record(RecordSize, '\0');
        PutTextRecord(record.data(), text);
        bytes.replace((PlayerFirstRecord + field) * RecordSize, RecordSize, record);
        return bytes;
    };

    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"empty", ""},
        {"one record short", good.substr(0, SavedGameBytes - RecordSize)},
        {"last record partial", good.substr(0, SavedGameBytes - 1)},
        {"random bytes", random},
        {"text in a number record", wordInNumberBlock},
        {"all zeros", std::string(SavedGameBytes, '\0')},
        {"faction below its table", withPlayerField(PlayerF::Faction, "-83")},
        {"faction above its table", withPlayerField(PlayerF::Faction, "100000000")},
        {"last number record empty",
         std::string(good).replace(LastNumberRecord() * RecordSize, RecordSize, std::string(RecordSize, '\0'))},
    };

    FillSavedStateWithVariedValues();  // the running game, which a refused file must not touch
    const SavedStateSnapshot running = TakeSavedStateSnapshot();
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        SaveGameResult result = LoadGameFromFile(path);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_TRUE(TakeSavedStateSnapshot() == running) << c.what;
    }
    EXPECT_FALSE(LoadGameFromFile(home.Path() / "missing.vg2").ok);
    EXPECT_FALSE(LoadGameFromFile(home.Path()).ok);  // a folder
    EXPECT_TRUE(TakeSavedStateSnapshot() == running);
}

TEST_F(SaveGameFile, ASaveThatCannotBeWrittenLeavesTheOldFileIntact)
{
    WriteBytes(path, "the previous save");
    // Let the system refuse files beyond 1 MiB, as a full disk would, for this test only: the
    // tests after it in the same process save whole games.
    struct FileSizeLimit {
        rlimit before{};
        void (*signalBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
        FileSizeLimit()
        {
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit limit = before;
            limit.rlim_cur = 1 << 20;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~FileSizeLimit()
        {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, signalBefore);
        }
    } limit;
    rlimit inForce{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &inForce), 0);
    ASSERT_EQ(inForce.rlim_cur, rlim_t{1 << 20});

    SaveGameResult result = SaveGameToFile(path);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("File too large"), std::string::npos) << result.error;
    EXPECT_EQ(ReadBytes(path), "the previous save");
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path()), fs::directory_iterator()), 1);

    EXPECT_FALSE(SaveGameToFile(home.Path() / "no such folder" / "game.vg2").ok);
}

namespace {

// Where the saving child tells that it stopped mid-save.
int stoppedMidSave = -1;

// Saves the running game to `path` in a child process and kills it with SIGKILL half-way: the
// file-size limit stops it after the first megabyte has gone to the disk, it says so and waits for
// the kill. True when the child died of that kill.
bool KillASaveHalfWay(const fs::path& path)
{
    constexpr rlim_t StopAfterBytes = 1 << 20;
    int told[2];
    if (::pipe(told) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(told[0]);
        stoppedMidSave = told[1];
        std::signal(SIGXFSZ, [](int) {
            const char stopped = 's';
            if (::write(stoppedMidSave, &stopped, 1) == 1)
                for (;;) ::pause();
            ::_exit(1);
        });
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = StopAfterBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveGameToFile(path);
        ::_exit(0);  // the limit did not stop it
    }
    ::close(told[1]);
    char stopped = 0;
    const bool midSave = ::read(told[0], &stopped, 1) == 1;
    ::close(told[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return midSave && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace

// A save killed half-way, as a crash or the system's killer ends one, leaves the previous game
// whole and its temporary behind; the next start's clean-up removes that once it is a minute old
// (a younger one may be another running game's save), and the saved game stays.
TEST_F(SaveGameFile, ASaveKilledHalfWayLeavesTheOldGameAndTheNextStartRemovesItsLeftover)
{
    GameDate = 1234;
    ASSERT_TRUE(SaveGameToFile(path).ok);
    const std::string before = ReadBytes(path);
    GameDate = 5678;

    ASSERT_TRUE(KillASaveHalfWay(path));
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(home.Path()))
        if (entry.path() != path) leftovers.push_back(entry.path());
    ASSERT_EQ(leftovers.size(), 1u);
    const fs::path leftover = leftovers.front();
    EXPECT_EQ(fs::file_size(leftover), size_t(1) << 20);
    EXPECT_EQ(ReadBytes(path), before);

    RemoveLeftoverReplacements(home.Path());
    EXPECT_TRUE(fs::exists(leftover)) << "removed before a minute had passed";

    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    RemoveLeftoverReplacements(home.Path());
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(std::distance(fs::directory_iterator(home.Path()), fs::directory_iterator()), 1);
    ClearGameState();
    ASSERT_TRUE(LoadGameFromFile(path).ok);
    EXPECT_EQ(GameDate, 1234);
}

/*
 * Checks how settings, slot names and high scores survive a trip through one file of numbers and
 * one of texts. The tests set global variables, call SaveGeneralData or LoadGeneralData, then look
 * at the globals or at the raw bytes on disk. Where a test needs content that a save would not
 * produce, WriteNumbers and WriteTexts build the files by hand. SetUp itself only creates the
 * program folder and resets no globals, so a test has to set the values it relies on.
 */
#include "state/GeneralData.h"
#include "state/SaveGameFormat.h"
#include "state/Variables.h"
#include "state/records/HighScoreRecord.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Value n (counted from 1) of a number file.
int32_t ValueAt(const std::string& bytes, size_t n)
{
    // Each value takes four bytes, so value 505 starts at byte 504 * 4 = 2016. There is no bounds
    // check: n must lie within the string.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + (n - 1) * 4);
    // The bytes are read as unsigned so that none is sign-extended, and the top one is widened
    // first because shifting it into the sign bit of an int could overflow. The bytes D8 FF FF FF
    // give -40.
    return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | uint32_t{b[3]} << 24);
}

void WriteNumbers(const fs::path& path, const std::vector<int32_t>& values)
{
    std::string bytes;
    // Lowest byte first on any machine, so 9 is written as 09 00 00 00, the order ValueAt reads.
    for (int32_t value : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(static_cast<uint32_t>(value) >> shift);
    // The unnamed stream closes at the end of the statement, so the bytes are on file before a
    // test goes on to load them.
    std::ofstream(path, std::ios::binary) << bytes;
}

void WriteTexts(const fs::path& path, const std::vector<std::string>& texts)
{
    std::string bytes;
    for (const std::string& text : texts) {
        char record[RecordSize];
        PutTextRecord(record, text);
        // The whole record is appended however short the text is, which puts text i, counted from
        // 0, at i * RecordSize.
        bytes.append(record, RecordSize);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

// The settings as they are after a reading that had to fall back to the defaults.
void ExpectDefaultSettings()
{
    EXPECT_EQ(PlayMusic, 1);
    EXPECT_EQ(PlaySoundEffects, 1);
    EXPECT_EQ(StartCounter, 0);
    for (uint8_t flag : {AutoEndTurn, VeteranMode, NoWarPopups, ShowCombatLogLink, ChangeResolution,
                         ReservedSettingsFlag})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(PlayerMessageInterval, 1200);
    EXPECT_EQ(EnemyMessageInterval, 1200);
    for (int32_t interval : {PlayerFireGunInterval, EnemyFireGunInterval, PlayerShieldInterval,
                             EnemyShieldInterval})
        EXPECT_EQ(interval, 400);
    // SaveSlotUsed is not checked here because falling back leaves those flags alone: one test
    // expects slot 1 to keep its 1 after the defaults are applied.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(SaveSlotNames[slot], "(Empty slot)");
}

// Settings that differ from every default.
void SetUnusualSettings()
{
    PlayMusic = 0;
    PlaySoundEffects = 0;
    StartCounter = 41;
    AutoEndTurn = VeteranMode = NoWarPopups = ShowCombatLogLink = ChangeResolution = 1;
    ReservedSettingsFlag = 1;
    // Above the 1200 default on purpose, since a save raises shorter message timers to 1200 and
    // they would not come back as set.
    PlayerMessageInterval = EnemyMessageInterval = 2400;
    PlayerFireGunInterval = EnemyFireGunInterval = PlayerShieldInterval = EnemyShieldInterval = 800;
    for (int slot = 1; slot <= 4; ++slot) {
        // Slots 1 and 3 become used, 2 and 4 unused.
        SaveSlotUsed[slot] = slot % 2;
        SaveSlotNames[slot] = "Slot " + std::to_string(slot);
    }
}

class GeneralData : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory(programFolder); }
    // Must stay declared before programFolder, whose initializer calls home.Path(); members are
    // initialized in the order of declaration.
    TempHome home;
    fs::path programFolder = home.Path() / "program";
};

} // namespace

TEST_F(GeneralData, SettingsAndHighScoresRoundTripThroughBothFiles)
{
    SetUnusualSettings();
    for (int row = 1; row <= 5; ++row) {
        // Every cell gets its own number with alternating sign, such as -2003 for row 2, field 3,
        // so a swapped row or field would show up in the comparison.
        for (int f = 0; f <= 101; ++f) HighScoreData[row][f] = (row * 1000 + f) * (f % 2 ? -1 : 1);
        HighScoreNames[row] = "Kapit\xC3\xA4n " + std::to_string(row);  // Kapitän
    }
    // Longer than a record can hold; the load is expected to return the first 255 characters.
    HighScoreNames[5] = std::string(300, 'n');
    HighScoreData[0][1] = 5;
    HighScoreData[6][1] = 6;

    ASSERT_EQ(SaveGeneralData(), "");
    const std::string numbers = ReadBytes(home.UserFolder() / "GeneralData_Exp.int");
    // An ASSERT because the ValueAt calls below would read past the end of a shorter file. 520
    // values of 4 bytes make 2080.
    ASSERT_EQ(numbers.size(), 2080u);
    // Nine texts, the four slot names followed by the five high score names, at 256 bytes each.
    EXPECT_EQ(ReadBytes(home.UserFolder() / "GeneralData_Exp.str").size(), 2304u);
    // Four slot flags come first, so field f of row r is value 4 + (r - 1) * 100 + f: row 1, field
    // 1 is value 5 and row 5, field 100 is value 504.
    EXPECT_EQ(ValueAt(numbers, 5), HighScoreData[1][1]);
    EXPECT_EQ(ValueAt(numbers, 504), HighScoreData[5][100]);
    EXPECT_EQ(ValueAt(numbers, 505), 41);
    // The player's gun timer takes up two values, 515 and 516, which moves the enemy's to 517.
    EXPECT_EQ(ValueAt(numbers, 515), 800);
    EXPECT_EQ(ValueAt(numbers, 516), 800);
    EXPECT_EQ(ValueAt(numbers, 520), 1);

    TDataRow savedScores[6];
    std::copy(HighScoreData, HighScoreData + 6, savedScores);
    ResetGeneralData();
    // Cleared by hand so that a match after the load can only come from the file.
    for (int row = 0; row <= 6; ++row) HighScoreData[row].fill(0);
    for (int row = 1; row <= 5; ++row) HighScoreNames[row].clear();

    LoadGeneralData(programFolder);
    EXPECT_EQ(PlayMusic, 0);
    EXPECT_EQ(PlaySoundEffects, 0);
    EXPECT_EQ(StartCounter, 41);
    EXPECT_EQ(AutoEndTurn + VeteranMode + NoWarPopups + ShowCombatLogLink + ChangeResolution, 5);
    EXPECT_EQ(ReservedSettingsFlag, 1);
    EXPECT_EQ(PlayerMessageInterval, 2400);
    EXPECT_EQ(EnemyShieldInterval, 800);
    EXPECT_EQ(SaveSlotUsed[3], 1);
    EXPECT_EQ(SaveSlotNames[4], "Slot 4");
    for (int row = 1; row <= 5; ++row)
        for (int f = 1; f <= 100; ++f) ASSERT_EQ(HighScoreData[row][f], savedScores[row][f]) << row << "," << f;
    EXPECT_EQ(HighScoreData[1][0], 0);  // field 0 and rows 0 and 6 are not in the file
    EXPECT_EQ(HighScoreData[0][1], 0);
    EXPECT_EQ(HighScoreData[6][1], 0);
    EXPECT_EQ(HighScoreNames[1], "Kapit\xC3\xA4n 1");
    EXPECT_EQ(HighScoreNames[5], std::string(255, 'n'));
}

TEST_F(GeneralData, NoFilesAnywhereGiveTheDefaults)
{
    SetUnusualSettings();
    HighScoreData[2][HighScore::Score] = 777;
    LoadGeneralData(programFolder);
    ExpectDefaultSettings();
    EXPECT_EQ(HighScoreData[2][HighScore::Score], 777);  // the defaults leave the high scores
    EXPECT_EQ(SaveSlotUsed[1], 1);
}

TEST_F(GeneralData, FilesOnlyInTheProgramFolderAreReadFromThere)
{
    std::vector<int32_t> values(520, 0);
    values[504] = 9;  // value 505, the start counter
    WriteNumbers(programFolder / "GeneralData_Exp.int", values);
    // The first four are slot names, so "Ace" is the name of high score row 1.
    WriteTexts(programFolder / "GeneralData_Exp.str", {"a", "b", "c", "d", "Ace", "", "", "", ""});
    LoadGeneralData(programFolder);
    EXPECT_EQ(StartCounter, 9);
    EXPECT_EQ(SaveSlotNames[1], "a");
    EXPECT_EQ(HighScoreNames[1], "Ace");

    ASSERT_EQ(SaveGeneralData(), "");  // writing goes to the user's folder only
    EXPECT_TRUE(fs::exists(home.UserFolder() / "GeneralData_Exp.int"));
    EXPECT_EQ(ReadBytes(programFolder / "GeneralData_Exp.int").size(), 2080u);
}

TEST_F(GeneralData, AReadingThatStopsKeepsWhatCameBeforeThenAppliesTheDefaults)
{
    fs::create_directories(home.UserFolder());
    const fs::path numbers = home.UserFolder() / "GeneralData_Exp.int";
    std::vector<int32_t> values(520, 0);
    values[0] = 1;      // slot flag 1
    values[5] = 4242;   // high score row 1, field 2
    values[504] = 12;   // start counter
    values[505] = 0;    // music off

    // A number file but no text file: numbers stay, settings and slot names fall back.
    HighScoreNames[1] = "";
    WriteNumbers(numbers, values);
    // If this file were read, its fifth text would put "x" into HighScoreNames[1], which the check
    // for an empty name below would catch. The number file in the user's folder settles where both
    // files are looked for.
    WriteTexts(programFolder / "GeneralData_Exp.str", {"not", "read", "from", "here", "x"});
    LoadGeneralData(programFolder);
    EXPECT_EQ(SaveSlotUsed[1], 1);
    EXPECT_EQ(HighScoreData[1][HighScore::Score], 4242);
    // The start counter of 12 was in the number file, yet 0 is expected: the defaults are applied
    // after the numbers and override the settings among them.
    ExpectDefaultSettings();
    EXPECT_EQ(HighScoreNames[1], "");

    // A number file that ends in the middle of the high scores.
    HighScoreData[5][100] = 55;
    values[5] = 999;
    // 300 values reach row 3, field 96 (4 + 200 + 96), so row 1 is replaced while row 5 keeps its
    // 55.
    WriteNumbers(numbers, std::vector<int32_t>(values.begin(), values.begin() + 300));
    LoadGeneralData(programFolder);
    EXPECT_EQ(HighScoreData[1][HighScore::Score], 999);
    EXPECT_EQ(HighScoreData[5][100], 55);
    ExpectDefaultSettings();

    // A text file that ends after the slot names: those stay, then the defaults replace them.
    WriteNumbers(numbers, values);
    WriteTexts(home.UserFolder() / "GeneralData_Exp.str", {"s1", "s2", "s3", "s4", "Top"});
    HighScoreNames[2] = "kept";
    LoadGeneralData(programFolder);
    EXPECT_EQ(HighScoreNames[1], "Top");
    EXPECT_EQ(HighScoreNames[2], "kept");
    ExpectDefaultSettings();
}

TEST_F(GeneralData, OddStoredValuesReadSafely)
{
    fs::create_directories(home.UserFolder());
    // One value short is still accepted; the missing reserved flag then reads as 0 even though the
    // variable holds 1 before the load.
    std::vector<int32_t> values(519, 0);  // ends before the reserved flag
    values[505] = 2;      // music: only 1 switches a flag on
    values[506] = -1;     // sound effects
    values[507] = 1;      // auto end turn
    values[512] = 0;      // player message timer
    values[513] = -40;    // enemy message timer
    // The later of the two values counts, so 700 is dropped and the 0 after it turns into the
    // default of 400.
    values[514] = 700;    // player gun, replaced by the next value
    values[515] = 0;      // player gun again
    values[516] = 650;    // enemy gun
    ReservedSettingsFlag = 1;
    WriteNumbers(home.UserFolder() / "GeneralData_Exp.int", values);
    WriteTexts(home.UserFolder() / "GeneralData_Exp.str", std::vector<std::string>(9, "n"));

    LoadGeneralData(programFolder);
    EXPECT_EQ(PlayMusic, 0);
    EXPECT_EQ(PlaySoundEffects, 0);
    EXPECT_EQ(AutoEndTurn, 1);
    EXPECT_EQ(ReservedSettingsFlag, 0);
    EXPECT_EQ(PlayerMessageInterval, 1200);
    EXPECT_EQ(EnemyMessageInterval, 1200);
    EXPECT_EQ(PlayerFireGunInterval, 400);
    EXPECT_EQ(EnemyFireGunInterval, 650);
    // After a fallback this would be "(Empty slot)" instead.
    EXPECT_EQ(SaveSlotNames[1], "n");  // the file was accepted
}

TEST_F(GeneralData, FastMessageTimersAreStoredAtTheirDefault)
{
    PlayerMessageInterval = 100;  // the mode for the visually impaired
    EnemyMessageInterval = 999;
    // Only the message timers have the lower limit; the gun timer is stored as 100.
    PlayerFireGunInterval = 100;
    ASSERT_EQ(SaveGeneralData(), "");
    const std::string numbers = ReadBytes(home.UserFolder() / "GeneralData_Exp.int");
    EXPECT_EQ(ValueAt(numbers, 513), 1200);
    EXPECT_EQ(ValueAt(numbers, 514), 1200);
    EXPECT_EQ(ValueAt(numbers, 515), 100);
    // Saving changes the running value as well as the stored one.
    EXPECT_EQ(PlayerMessageInterval, 1200);
}

TEST_F(GeneralData, AFailedWriteReportsTheSystemsText)
{
    // A plain file occupies the folder's name, so the folder cannot be created.
    std::ofstream(home.UserFolder()) << "a file where the folder should be";
    EXPECT_NE(SaveGeneralData(), "");
    ::unsetenv("HOME");
    EXPECT_EQ(SaveGeneralData(), "Could not find MyDocuments folder location.");
}

TEST_F(GeneralData, AReadOnlySettingsFileIsRefusedAndKept)
{
    fs::create_directories(home.UserFolder());
    const fs::path numbers = home.UserFolder() / GeneralNumbersFileName;
    std::ofstream(numbers) << "kept";
    fs::permissions(numbers, fs::perms::owner_read);

    EXPECT_NE(SaveGeneralData().find("Permission denied"), std::string::npos);
    EXPECT_EQ(fs::file_size(numbers), 4u);
    // The text file must not appear either, so a refused save does not leave new texts beside old
    // numbers.
    EXPECT_FALSE(fs::exists(home.UserFolder() / GeneralTextsFileName));
}

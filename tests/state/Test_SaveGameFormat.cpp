/*
 * Checks the saved game as a run of fixed-size records, first one record at a time and then as a
 * whole file. The single-record tests compare raw bytes as well as the value read back, so padding
 * and length count too. The table test marks chosen global variables with their own record
 * numbers, saves to a temporary folder and looks for the marks at the computed offsets. The last
 * test compares the number of values a snapshot collects with the number of records in the file.
 */
#include "state/SaveGame.h"
#include "state/IntMath.h"
#include "state/SaveGameFormat.h"
#include "state/Variables.h"

#include "state/SavedStateSnapshot.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Builds the whole expected record: a length byte, the text, then zeros up to RecordSize. For "-5"
// that is the byte 2, the two characters and zeros. The length must fit behind the length byte, or
// replace would make the string longer than a record.
std::string RecordBytes(const char* text, size_t length)
{
    std::string record(RecordSize, '\0');
    record[0] = static_cast<char>(length);
    record.replace(1, length, text, length);
    return record;
}

} // namespace

TEST(SaveGameFormat, NumbersAreWrittenAsPlainDecimalText)
{
    // MinInt32 has no positive counterpart in int32_t, so a writer that simply negated the value
    // before printing its digits would fail on the last case.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"}, {-5, "-5"}, {1005, "1005"}, {MaxInt32, "2147483647"}, {MinInt32, "-2147483648"},
    };
    char record[RecordSize];
    for (auto [value, text] : cases) {
        std::memset(record, 'x', RecordSize);  // leftovers must not survive in the padding
        PutNumberRecord(record, value);
        EXPECT_EQ(std::string(record, RecordSize), RecordBytes(text, std::strlen(text))) << value;
        EXPECT_EQ(GetNumberRecord(record), value);
    }
}

TEST(SaveGameFormat, OddNumberTextReadsAsItsLeadingDigitsWithoutFailing)
{
    // Numbers beyond the range stop at its nearest end: 2147483648 is one more than MaxInt32 and
    // reads as MaxInt32. A leading space or plus sign is not skipped, so the digit behind it does
    // not count.
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0},
        {"-", 0},
        {"abc", 0},
        {"12abc", 12},
        {"-12abc", 12},          // not a whole number: the sign is dropped
        {" 7", 0},
        {"+7", 0},
        {"99999999999", MaxInt32},
        {"-99999999999", MinInt32},
        {"2147483648", MaxInt32},
        {"-2147483648", MinInt32},
        {"00042", 42},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ParseRecordNumber(text), value) << '"' << text << '"';
}

// One-character records, the most common ones, take a short way that must read as the long one.
TEST(SaveGameFormat, EveryOneCharacterRecordReadsAsItsText)
{
    // The length byte stays 1 throughout; the loop replaces only the character behind it.
    char record[RecordSize] = {1};
    for (int byte = 0; byte < 256; ++byte) {
        record[1] = static_cast<char>(byte);
        EXPECT_EQ(GetNumberRecord(record), ParseRecordNumber(std::string_view(record + 1, 1))) << byte;
    }
}

TEST(SaveGameFormat, TextsAreStoredSingleByteAndCutAt255Characters)
{
    char record[RecordSize];
    std::memset(record, 'x', RecordSize);
    PutTextRecord(record, "Caf\xC3\xA9 \xC2\xB4");  // "Café ´" in UTF-8
    EXPECT_EQ(std::string(record, RecordSize), RecordBytes("Caf\xE9 \xB4", 6));
    EXPECT_EQ(GetTextRecord(record), "Caf\xC3\xA9 \xC2\xB4");

    // 300 two-byte UTF-8 characters become 255 single bytes.
    std::string longText;
    for (int i = 0; i < 300; ++i) longText += "\xC3\xA4";
    PutTextRecord(record, longText);
    EXPECT_EQ(static_cast<unsigned char>(record[0]), 255);
    // Each stored byte becomes two again on reading, so the 255 kept characters are the first 510
    // bytes of longText.
    EXPECT_EQ(GetTextRecord(record), longText.substr(0, 2 * 255));
}

TEST(SaveGameFormat, ValuesLandAtTheRecordsTheBlockTableGives)
{
    struct NumberCase { size_t record; int32_t* value; };
    // Many tables are pinned at their first record, and some at their last as well. Locations
    // holds 35 * 11 * 101 = 38885 values, so its last element is record 38885 and StarSystems
    // starts at 38886.
    const NumberCase numbers[] = {
        {1, &Locations[0][0][0]},           {38885, &Locations[34][10][100]},
        {38886, &StarSystems[0][0]},        {42421, &Spawns[0][0][0]},
        {60095, &Spawns[34][4][100]},       {60096, &LocationStock[0][0][0]},
        {98981, &LocationPrices[0][0][0]},  {137866, &LocationPriceTrends[0][0][0]},
        {176751, &PlayerCargo[0]},          {176852, &KnownPrices[0][0]},
        {180387, &SystemPriceTrends[0][0]}, {183922, &GoodBasePrices[0]},
        {184023, &NewsItems[0][0]},         {186144, &RadarContacts[0][0]},
        {187255, &Player[0]},               {187356, &PlayerAbilities[0]},
        {187457, &PlayerCombatSkills[0]},   {187558, &SkillBar[0]},
        {187578, &SkillBar[20]},            {187579, &BarShipSpecial},
        {187580, &PlayerCooldowns[0]},      {187601, &DragBarSlot},
        {187602, &DropBarSlot},             {187603, &SkillBarPage},
        {187604, &EnemySkillBar[0]},        {187625, &EnemyCooldowns[0]},
        {187646, &PlayerMissile[0]},        {187658, &PlayerMissile[12]},
        {187659, &PlayerShip[0]},           {187760, &Factions[0][0]},
        {188366, &MissionBoards[0][0][0]},  {213111, &ActiveMission[0]},
        {213212, &LocationStoryState[0][0][0]}, {252097, &GameDate},
    };
    struct TextCase { size_t record; std::string* text; };
    const TextCase texts[] = {
        {252098, &LocationTexts[0][0][0]}, {256333, &SystemNames[0][0]},
        {256718, &GoodNames[0]},           {256813, &GoodNames[95]},
        {256819, &NewsHeadlines[0]},       {256840, &PlayerName},
        {256841, &FactionNames[0][0]},     {256906, &FactionNames[5][10]},
        {256907, &StoryFileName},
    };
    struct StoryStateCase { size_t record; TableText* text; };
    // These texts are TableText objects and not std::string, so they need a case type of their
    // own; the generic lambdas serve both.
    const StoryStateCase storyState[] = {{256814, &BackgroundStoryTexts[0][0][0]}, {256818, &BackgroundStoryTexts[0][0][4]}};
    auto markTexts = [](const auto& cases) {
        for (const auto& c : cases) *c.text = "r" + std::to_string(c.record);
    };
    // The marks have to be set after this call, so that they are what gets saved.
    ClearGameState();
    // A variable holds the negative of its own record number, so a value found in the wrong place
    // tells which record it belongs to.
    for (const NumberCase& c : numbers) *c.value = -static_cast<int32_t>(c.record);
    markTexts(texts);
    markTexts(storyState);

    TempHome folder;
    std::filesystem::path path = folder.Path() / "offsets.vg2";
    SaveGameResult saved = SaveGameToFile(path);
    ASSERT_TRUE(saved.ok) << saved.error;
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Must stop the test on a wrong size, because recordAt below points into bytes without
    // checking bounds.
    ASSERT_EQ(bytes.size(), SavedGameBytes);

    // Records are numbered from 1: record 1 starts at offset 0, record 38886 at 38885 *
    // RecordSize.
    auto recordAt = [&](size_t record) { return bytes.data() + (record - 1) * RecordSize; };
    for (const NumberCase& c : numbers)
        EXPECT_EQ(GetNumberRecord(recordAt(c.record)), -static_cast<int32_t>(c.record)) << c.record;
    auto expectTexts = [&](const auto& cases) {
        for (const auto& c : cases)
            EXPECT_EQ(GetTextRecord(recordAt(c.record)), "r" + std::to_string(c.record)) << c.record;
    };
    expectTexts(texts);
    expectTexts(storyState);
}

TEST(SaveGameFormat, TheWalkCoversExactlyTheRecordsOfTheFile)
{
    SavedStateSnapshot snapshot = TakeSavedStateSnapshot();
    // GameDate, at record 252097, is the last number; the texts start at the next record.
    EXPECT_EQ(snapshot.numbers.size(), 252097u);  // blocks 1 to 22
    EXPECT_EQ(snapshot.numbers.size() + snapshot.texts.size(), SavedGameRecords);
}

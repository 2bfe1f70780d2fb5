#include "DataFileFixture.h"

#include "state/CampaignTables.h"
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"
#include "state/Variables.h"

#include <climits>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace {

namespace C = CampaignFile;
namespace S = StoryFile;

const DataFileFixture::Shape CampaignShape{C::Lines, C::NumberLines};
const DataFileFixture::Shape StoryShape{S::Lines, S::NumberLines};
const DataFileFixture::Shape AlienShape{AlienFile::Lines, 0};

class DataFiles : public DataFileFixture {};

TEST_F(DataFiles, CampaignValuesLandInTheirSlots)
{
    WritableCampaignData()[5][5][5][5][7] = 11;    // an empty number line reads as 0
    WritableCampaignData()[35][0][0][0][1] = 99;   // slots beyond the file's ranges are never written
    WritableCampaignData()[0][0][0][0][101] = 98;
    WritableCampaignTexts()[34][10][10][12][0] = "beyond";
    WritableCampaignData()[2][2][2][2][50] = 5;  // a record the file leaves all zeros and empty texts
    WritableCampaignTexts()[2][2][2][2][3] = "stale";
    auto file = Write("TheOstrand.vgx", CampaignShape,
                      {{C::NumberLine(0, 0, 0, 0, 0), "7"},
                       {C::NumberLine(3, 4, 5, 6, 50), "-2147483648"},
                       {C::NumberLine(5, 5, 5, 5, 7), ""},
                       {C::NumberLine(6, 6, 6, 6, 6), " +12 "},
                       {C::NumberLine(34, 10, 10, 11, 100), "2147483647"},
                       {C::TextLine(0, 0, 0, 0, 0), "first"},
                       {C::TextLine(1, 2, 3, 0, 1), " Dock  Strike "},
                       {C::TextLine(34, 10, 10, 11, 10), "Land\xB4s End"}},
                      "\r\n", true, 3);  // lines after the layout are ignored

    ASSERT_TRUE(LoadCampaignFile(file).Ok());
    EXPECT_EQ(StoryFileName, "TheOstrand");
    EXPECT_EQ(CampaignData[0][0][0][0][0], 7);
    EXPECT_EQ(CampaignData[3][4][5][6][50], INT32_MIN);
    EXPECT_EQ(CampaignData[5][5][5][5][7], 0);
    EXPECT_EQ(CampaignData[6][6][6][6][6], 12);
    EXPECT_EQ(CampaignData[34][10][10][11][100], INT32_MAX);
    EXPECT_EQ(CampaignTexts[0][0][0][0][0], "first");
    EXPECT_EQ(CampaignTexts[1][2][3][0][1], " Dock  Strike ");  // taken whole, blanks included
    EXPECT_EQ(CampaignTexts[34][10][10][11][10], "Land\u00B4s End");
    EXPECT_EQ(CampaignData[35][0][0][0][1], 99);
    EXPECT_EQ(CampaignData[0][0][0][0][101], 98);
    EXPECT_EQ(CampaignTexts[34][10][10][12][0], "beyond");
    EXPECT_EQ(CampaignData[2][2][2][2][50], 0);
    EXPECT_TRUE(CampaignTexts[2][2][2][2][3].empty());
}

// The reader passes the rows it knows hold nothing: a row the last file filled is still emptied by
// the next file that leaves it empty, whether a new game's clear came between or not.
TEST_F(DataFiles, ACampaignFileEmptiesWhatTheLastOneFilled)
{
    auto filled = Write("filled.vgx", CampaignShape,
                        {{C::NumberLine(1, 1, 1, 1, 1), "4"},
                         {C::NumberLine(2, 2, 2, 2, 2), "5"},
                         {C::NumberLine(2, 2, 2, 7, 3), "7"},
                         {C::TextLine(1, 1, 1, 1, 1), "told"},
                         {C::TextLine(2, 2, 2, 2, 2), "told"},
                         {C::TextLine(2, 2, 2, 7, 3), "later"}});
    // Tier 2 of (2, 2) keeps another step, so its emptied steps are passed as rows of their own:
    // step 2 before the kept one, step 7 in the empty rest of the tier after it.
    auto emptied = Write("emptied.vgx", CampaignShape,
                         {{C::NumberLine(2, 2, 2, 5, 2), "6"}, {C::TextLine(2, 2, 2, 5, 2), "kept"}});
    for (bool clearBetween : {false, true}) {
        SCOPED_TRACE(clearBetween ? "cleared between" : "loaded over");
        ASSERT_TRUE(LoadCampaignFile(filled).Ok());
        ASSERT_EQ(CampaignData[2][2][2][2][2], 5);
        if (clearBetween) ClearGameState();
        ASSERT_TRUE(LoadCampaignFile(emptied).Ok());
        EXPECT_EQ(CampaignData[1][1][1][1][1], 0);
        EXPECT_EQ(CampaignData[2][2][2][2][2], 0);
        EXPECT_TRUE(CampaignTexts[1][1][1][1][1].empty());
        EXPECT_TRUE(CampaignTexts[2][2][2][2][2].empty());
        EXPECT_EQ(CampaignData[2][2][2][7][3], 0);
        EXPECT_TRUE(CampaignTexts[2][2][2][7][3].empty());
        EXPECT_EQ(CampaignData[2][2][2][5][2], 6);
        EXPECT_EQ(CampaignTexts[2][2][2][5][2], "kept");
        ClearGameState();
        EXPECT_EQ(CampaignData[2][2][2][5][2], 0);
        EXPECT_TRUE(CampaignTexts[2][2][2][5][2].empty());
    }
}

// A file that fails part-way has stored, and emptied, rows before it failed: they are all taken
// back, and so are the flags that let the next clear pass empty rows by.
TEST_F(DataFiles, ACampaignFileThatFailsTakesBackWhatItStored)
{
    auto filled = Write("filled.vgx", CampaignShape,
                        {{C::NumberLine(1, 1, 1, 1, 1), "4"}, {C::TextLine(1, 1, 1, 1, 1), "told"}});
    // Empties what the first filled and fills other rows, then lacks its last line.
    auto shortFile = Write("short.vgx", {C::Lines - 1, C::NumberLines},
                           {{C::NumberLine(2, 2, 2, 2, 2), "5"}, {C::TextLine(2, 2, 2, 2, 2), "new"}});
    ASSERT_TRUE(LoadCampaignFile(filled).Ok());

    EXPECT_FALSE(LoadCampaignFile(shortFile).Ok());
    EXPECT_EQ(CampaignData[1][1][1][1][1], 4);
    EXPECT_EQ(CampaignTexts[1][1][1][1][1], "told");
    EXPECT_EQ(CampaignData[2][2][2][2][2], 0);
    EXPECT_TRUE(CampaignTexts[2][2][2][2][2].empty());
    ClearGameState();
    EXPECT_EQ(CampaignData[1][1][1][1][1], 0);
    EXPECT_TRUE(CampaignTexts[1][1][1][1][1].empty());
}

TEST_F(DataFiles, StoryValuesLandInEveryBlock)
{
    std::map<int64_t, std::string> chosen{{S::NumberLine(0, 0, 0), "3"}, {S::NumberLine(100, 30, 100), "-4"}};
    for (int block = 0; block < S::TextBlocks; ++block) {
        chosen[S::TextLine(block, 0, 0, 0)] = "first " + std::to_string(block);
        chosen[S::TextLine(block, 100, 30, 10)] = "last " + std::to_string(block);
    }
    auto file = Write("Solomons Treasure.sbr", StoryShape, chosen, "\n");
    BackgroundStoryTexts[0][0][1] = "state";

    ASSERT_TRUE(LoadBackgroundStoryFile(3, false, file).Ok());
    EXPECT_EQ(StoryFileName, "Solomons Treasure");
    EXPECT_EQ(BackgroundStoryData[0][0][0], 3);
    EXPECT_EQ(BackgroundStoryData[100][30][100], -4);
    EXPECT_EQ(BackgroundStoryTexts[0][0][0], "first 0");
    EXPECT_EQ(BackgroundStoryTexts[100][30][10], "last 0");
    TTableTextRow(*laterBlocks[])[ChapterStepSlots] = {BackgroundStoryTexts2, BackgroundStoryTexts3, BackgroundStoryTexts4};
    for (int block = 1; block < S::TextBlocks; ++block) {
        EXPECT_EQ(laterBlocks[block - 1][0][0][0], "first " + std::to_string(block));
        EXPECT_EQ(laterBlocks[block - 1][100][30][10], "last " + std::to_string(block));
    }
    EXPECT_EQ(BackgroundStoryTexts[0][0][1], "");  // a new game takes the file's lines
}

TEST_F(DataFiles, AlienRowsStartAtOneWhateverTheLineEnds)
{
    AlienStoryTexts[0][1] = "row 0";
    AlienStoryTexts[1][0] = "line 0";
    const std::map<int64_t, std::string> chosen{{AlienFile::TextLine(1, 1), "Strange Signals"},
                                                {AlienFile::TextLine(50, 10), "The end"}};
    for (const char* lineEnd : {"\r\n", "\r", "\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
        auto file = Write("DLC_AlienStoryLine.vgx", AlienShape, chosen, lineEnd, false);
        ASSERT_TRUE(LoadAlienStoryTexts(file).Ok());
        EXPECT_EQ(AlienStoryTexts[1][1], "Strange Signals");
        EXPECT_EQ(AlienStoryTexts[1][2], "");
        EXPECT_EQ(AlienStoryTexts[50][10], "The end");  // the last line needs no line end
        EXPECT_EQ(AlienStoryTexts[0][1], "row 0");
        EXPECT_EQ(AlienStoryTexts[1][0], "line 0");
    }
}

// The files are in Windows-1252; a text with a byte above ASCII anywhere in it, and only that
// text, is converted, whether the byte lies early in the line, near its end, or beside it.
TEST_F(DataFiles, TextsInWindows1252AreConvertedWhereverTheirAccentFalls)
{
    const std::string e1252 = "\xE9";
    const std::string eUtf8 = "\xC3\xA9";
    std::map<int64_t, std::string> chosen;
    std::vector<std::string> expected;
    for (size_t length : {1, 15, 16, 17, 31, 32, 33, 50})
        for (size_t at : {size_t{0}, length / 2, length - 1}) {
            std::string text(length, 'a');
            const int64_t line = AlienFile::TextLine(1 + static_cast<int>(expected.size()) / 10, 1 + static_cast<int>(expected.size()) % 10);
            chosen[line] = text.substr(0, at) + e1252 + text.substr(at + 1);
            expected.push_back(text.substr(0, at) + eUtf8 + text.substr(at + 1));
        }
    // Plain lines next to accented ones stay as they are.
    chosen[AlienFile::TextLine(40, 1)] = "plain";
    chosen[AlienFile::TextLine(40, 2)] = e1252 + "x";
    for (const char* lineEnd : {"\r\n", "\n"}) {
        auto file = Write("DLC_AlienStoryLine.vgx", AlienShape, chosen, lineEnd);
        ASSERT_TRUE(LoadAlienStoryTexts(file).Ok());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(AlienStoryTexts[1 + i / 10][1 + i % 10], expected[i]) << i << " " << lineEnd;
        EXPECT_EQ(AlienStoryTexts[40][1], "plain");
        EXPECT_EQ(AlienStoryTexts[40][2], eUtf8 + "x");
    }
}

TEST_F(DataFiles, MixedLineEndsCountOneLineEach)
{
    // CR LF, a lone CR and a lone LF, in one file: each ends exactly one line.
    std::string bytes = "1\r\n2\r3\n\n-5\r\r\n";
    bytes.reserve(bytes.size() + C::Lines * 2);
    for (int64_t line = 6; line < C::Lines; ++line) bytes += "\n";
    std::filesystem::path file = Folder() / "mixed.vgx";
    std::ofstream(file, std::ios::binary) << bytes;

    ASSERT_TRUE(LoadCampaignFile(file).Ok());
    const int expected[] = {1, 2, 3, 0, -5, 0, 0};
    for (int f = 0; f < 7; ++f) EXPECT_EQ(CampaignData[0][0][0][0][f], expected[f]) << f;
}

// The file is read in pieces of 256 KiB as it is checked: a line, or the CR and LF of one line
// end, split between two pieces still reads as one line.
TEST_F(DataFiles, LinesAcrossThePiecesOfTheReadAreWhole)
{
    constexpr size_t Piece = size_t{256} << 10;
    for (size_t cut : {Piece - 2, Piece - 1, Piece, Piece + 1, 2 * Piece - 1}) {
        const std::string longText(cut, 'x');
        std::string bytes = longText + "\r\nsecond\r\n";
        for (int64_t line = 2; line < AlienFile::Lines; ++line) bytes += "\r\n";
        std::filesystem::path file = Folder() / "DLC_AlienStoryLine.vgx";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        ASSERT_TRUE(LoadAlienStoryTexts(file).Ok()) << cut;
        EXPECT_EQ(AlienStoryTexts[1][1].size(), cut);
        EXPECT_EQ(AlienStoryTexts[1][2], "second") << cut;
        EXPECT_EQ(AlienStoryTexts[1][3], "") << cut;
    }
}

// The reader keeps the unread rest of its window and reads on behind it: with every line holding
// something, of changing widths and line ends, a refill falls inside numbers, texts and line ends
// alike, and every value still lands whole in its slot.
TEST_F(DataFiles, EveryLineOfAFullFileLandsWholeWhereverTheReadsFall)
{
    const char* lineEnds[] = {"\r\n", "\n", "\r"};
    auto number = [](int64_t line) { return static_cast<int32_t>((line * 7919) % 2000003 - 1000000); };
    auto text = [](int64_t line) { return std::string(static_cast<size_t>(line % 37), 'a' + line % 26) + "."; };
    std::string bytes;
    for (int64_t line = 0; line < S::Lines; ++line) {
        bytes += line < S::NumberLines ? std::to_string(number(line)) : text(line);
        bytes += lineEnds[line % 3];
    }
    std::filesystem::path file = Folder() / "The Rezudari Guild.sbr";
    std::ofstream(file, std::ios::binary) << bytes;

    ASSERT_TRUE(LoadBackgroundStoryFile(1, false, file).Ok());
    for (int n = 0; n < S::Chapters; ++n)
        for (int k = 0; k < S::Steps; ++k) {
            for (int f = 0; f < S::Fields; ++f)
                ASSERT_EQ(BackgroundStoryData[n][k][f], number(S::NumberLine(n, k, f))) << n << " " << k << " " << f;
            for (int i = 0; i < S::Texts; ++i) {
                ASSERT_EQ(BackgroundStoryTexts[n][k][i], text(S::TextLine(0, n, k, i))) << n << " " << k << " " << i;
                ASSERT_EQ(BackgroundStoryTexts4[n][k][i], text(S::TextLine(3, n, k, i))) << n << " " << k << " " << i;
            }
        }
}

// A file that cannot be read changes no table and says which file, and where, went wrong.
TEST_F(DataFiles, FailuresNameTheFileAndKeepTheTables)
{
    struct Case {
        const char* what;
        std::function<DataFileStatus(const std::filesystem::path&)> load;
        std::string name;
        DataFileFixture::Shape shape;
        int64_t badLine;          // -1: one line short, else the line made not a number
        std::string expected;     // in the message
    };
    const Case cases[] = {
        {"campaign one line short", [](auto& f) { return LoadCampaignFile(f); }, "TheOstrand.vgx", CampaignShape, -1,
         "line 5691840 of the 5691840"},
        {"story one line short", [](auto& f) { return LoadBackgroundStoryFile(1, false, f); }, "The Rezudari Guild.sbr",
         StoryShape, -1, "line 453995 of the 453995"},
        {"alien one line short", [](auto& f) { return LoadAlienStoryTexts(f); }, "DLC_AlienStoryLine.vgx", AlienShape, -1,
         "line 500 of the 500"},
        {"campaign number broken", [](auto& f) { return LoadCampaignFile(f); }, "TheOstrand.vgx", CampaignShape,
         C::NumberLines - 1, "no number in line 5132820"},
        {"story number overflowing", [](auto& f) { return LoadBackgroundStoryFile(2, false, f); },
         "Thirst For Vengeance.sbr", StoryShape, 200, "no number in line 201"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WritableCampaignData()[0][0][0][0][0] = 5;
        WritableCampaignTexts()[34][10][10][11][10] = "kept";
        BackgroundStoryData[0][0][0] = 5;
        BackgroundStoryTexts4[100][30][10] = "kept";
        AlienStoryTexts[1][1] = "kept";
        std::map<int64_t, std::string> chosen;
        if (c.badLine >= 0) chosen[c.badLine] = c.badLine == 200 ? "2147483648" : "12x";
        DataFileFixture::Shape shape = c.shape;
        if (c.badLine < 0) --shape.lines;
        // Every line the file does have differs from what the tables hold.
        for (int64_t line : {int64_t{0}, shape.lines - 1})
            if (!chosen.count(line)) chosen[line] = line < shape.numberLines ? "1" : "changed";
        auto file = Write(c.name, shape, chosen);

        DataFileStatus status = c.load(file);
        ASSERT_FALSE(status.Ok());
        EXPECT_NE(status.error.find(file.string()), std::string::npos) << status.error;
        EXPECT_NE(status.error.find(c.expected), std::string::npos) << status.error;
        EXPECT_EQ(CampaignData[0][0][0][0][0], 5);
        EXPECT_EQ(CampaignTexts[34][10][10][11][10], "kept");
        EXPECT_EQ(BackgroundStoryData[0][0][0], 5);
        EXPECT_EQ(BackgroundStoryTexts4[100][30][10], "kept");
        EXPECT_EQ(AlienStoryTexts[1][1], "kept");
    }
}

TEST_F(DataFiles, MissingFilesAndUnknownStoriesReadNothing)
{
    AlienStoryTexts[1][1] = "kept";
    BackgroundStoryData[1][1][1] = 4;
    std::filesystem::path missing = Folder() / "DLC_AlienStoryLine.vgx";
    DataFileStatus status = LoadAlienStoryTexts(missing);
    EXPECT_NE(status.error.find(missing.string()), std::string::npos) << status.error;
    EXPECT_FALSE(LoadBackgroundStoryFile(1, false, Folder()).Ok());  // a folder is no file
    EXPECT_FALSE(LoadBackgroundStoryFile(0, false).Ok());
    EXPECT_FALSE(LoadBackgroundStoryFile(6, false).Ok());
    EXPECT_EQ(AlienStoryTexts[1][1], "kept");
    EXPECT_EQ(BackgroundStoryData[1][1][1], 4);
}

TEST_F(DataFiles, AHugeFileOrAPipeIsRefusedAtOnceWithAMessage)
{
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::string expected;  // in the message
    };
    const Case cases[] = {
        {"file larger than any data file",
         [](const std::filesystem::path& file) {
             std::ofstream{file};
             std::filesystem::resize_file(file, uintmax_t{1} << 32);  // sparse: costs no disk
         },
         "is larger than any data file of the game"},
        {"named pipe without a writer", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "Cannot read the data file"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = Folder() / "TheOstrand.vgx";
        std::filesystem::remove(file);
        c.make(file);
        WritableCampaignData()[0][0][0][0][0] = 5;
        DataFileStatus status = LoadCampaignFile(file);
        EXPECT_NE(status.error.find(c.expected), std::string::npos) << c.what << ": " << status.error;
        EXPECT_NE(status.error.find(file.string()), std::string::npos) << c.what;
        EXPECT_EQ(CampaignData[0][0][0][0][0], 5) << c.what;
    }
}

TEST_F(DataFiles, AfterALoadTheStoryStateTextsStay)
{
    auto file = Write("The Golden Claw.sbr", StoryShape,
                      {{S::TextLine(0, 0, 0, 0), "file 0"}, {S::TextLine(0, 0, 0, 4), "file 4"},
                       {S::TextLine(0, 0, 0, 5), "file 5"}, {S::TextLine(0, 1, 1, 0), "Title"}});
    std::string longText(300, 'a');
    longText += "\u00B4";
    for (bool afterLoad : {true, false}) {
        SCOPED_TRACE(afterLoad ? "after a load" : "new game");
        TTableTextRow& state = BackgroundStoryTexts[0][0];
        state[0] = "saved 0";
        state[1] = "The Golden Claw";
        state[4] = longText;
        state[5] = "not state";

        ASSERT_TRUE(LoadBackgroundStoryFile(4, afterLoad, file).Ok());
        EXPECT_EQ(state[0], afterLoad ? "saved 0" : "file 0");
        EXPECT_EQ(state[1], afterLoad ? "The Golden Claw" : "");
        EXPECT_EQ(state[4], afterLoad ? std::string(255, 'a') : "file 4");  // kept as a save keeps it
        EXPECT_EQ(state[5], "file 5");
        EXPECT_EQ(BackgroundStoryTexts[1][1][0], "Title");
    }
}

} // namespace

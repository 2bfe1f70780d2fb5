#include "state/DataFiles.h"

#include "state/DataFileLayout.h"
#include "state/DataFolder.h"
#include "state/Text1252.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

static_assert(CampaignFile::Systems < SystemSlots && CampaignFile::Locations < LocationSlots &&
              CampaignFile::Tiers < TierSlots && CampaignFile::Steps < TierStepSlots);
static_assert(StoryFile::Chapters < ChapterSlots && StoryFile::Steps < ChapterStepSlots);
static_assert(AlienFile::Rows < AlienStoryRows && AlienFile::LinesPerRow < AlienStoryLines);
static_assert(CampaignFile::Fields <= LastDataField + 1 && CampaignFile::Texts <= LastTextEntry + 1);

namespace {

// Kept state texts are cut as the saved game cuts every text.
constexpr size_t StateTextMaxChars = 255;

std::string Quoted(const std::filesystem::path& file)
{
    return "\"" + file.string() + "\"";
}

// A file's bytes, read whole.
struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

DataFileStatus ReadWholeFile(const std::filesystem::path& file, FileBytes& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) return {"Cannot open the data file " + Quoted(file) + "."};
    long size = -1;
    if (std::fseek(stream.get(), 0, SEEK_END) == 0) size = std::ftell(stream.get());
    if (size < 0 || std::fseek(stream.get(), 0, SEEK_SET) != 0)
        return {"Cannot read the data file " + Quoted(file) + "."};
    bytes.size = static_cast<size_t>(size);
    bytes.data = std::make_unique_for_overwrite<char[]>(bytes.size);
    if (std::fread(bytes.data.get(), 1, bytes.size, stream.get()) != bytes.size)
        return {"Cannot read the data file " + Quoted(file) + "."};
    return {};
}

// The values of a file, parsed and checked before any of them is stored: the number lines
// first, then the text lines, as every layout has them.
struct ParsedLines {
    std::unique_ptr<int32_t[]> numbers;
    std::vector<std::string_view> texts;
};

const char* LineEnd(const char* p, const char* end)
{
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

// Steps over the line end at lineEnd: CR LF, a lone CR or a lone LF.
const char* NextLine(const char* lineEnd, const char* end)
{
    if (lineEnd == end) return end;
    if (*lineEnd++ == '\r' && lineEnd < end && *lineEnd == '\n') ++lineEnd;
    return lineEnd;
}

// A number line as the file holds it: an optional sign and decimal digits, blanks around them
// tolerated. An empty line is 0.
bool ParseNumber(std::string_view line, int32_t& value)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.empty()) {
        value = 0;
        return true;
    }
    if (line.front() == '+') line.remove_prefix(1);
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    return error == std::errc() && end == line.data() + line.size();
}

// Reads a number line at p and moves p to the next line; the common short lines take the quick
// path, anything else the careful one.
bool TakeNumber(const char*& p, const char* end, int32_t& value)
{
    const char* q = p;
    bool negative = q < end && *q == '-';
    if (negative) ++q;
    const char* digits = q;
    int64_t magnitude = 0;
    while (q < end && q - digits < 10 && static_cast<unsigned>(*q - '0') < 10) {
        magnitude = magnitude * 10 + (*q - '0');
        ++q;
    }
    bool atLineEnd = q == end || *q == '\r' || *q == '\n';
    if (atLineEnd && (q > digits || !negative) && magnitude <= INT32_MAX) {
        value = static_cast<int32_t>(negative ? -magnitude : magnitude);
        p = NextLine(q, end);
        return true;
    }
    const char* lineEnd = LineEnd(p, end);
    if (!ParseNumber(std::string_view(p, static_cast<size_t>(lineEnd - p)), value)) return false;
    p = NextLine(lineEnd, end);
    return true;
}

DataFileStatus NoSuchStory(int story)
{
    return {"There is no background story number " + std::to_string(story) + "."};
}

DataFileStatus ShortFile(const std::filesystem::path& file, int64_t linesFound, int64_t linesNeeded)
{
    return {"The data file " + Quoted(file) + " ends after line " + std::to_string(linesFound) +
            ": line " + std::to_string(linesFound + 1) + " of the " + std::to_string(linesNeeded) +
            " it needs is missing."};
}

DataFileStatus ParseLines(std::string_view bytes, int64_t numberLines, int64_t textLines,
                          const std::filesystem::path& file, ParsedLines& parsed)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    const int64_t needed = numberLines + textLines;
    parsed.numbers = std::make_unique_for_overwrite<int32_t[]>(static_cast<size_t>(numberLines));
    int32_t* number = parsed.numbers.get();
    for (int64_t line = 0; line < numberLines; ++line) {
        if (p == end) return ShortFile(file, line, needed);
        if (!TakeNumber(p, end, number[line]))
            return {"The data file " + Quoted(file) + " has no number in line " + std::to_string(line + 1) + "."};
    }
    parsed.texts.resize(static_cast<size_t>(textLines));
    for (int64_t line = 0; line < textLines; ++line) {
        if (p == end) return ShortFile(file, numberLines + line, needed);
        const char* lineEnd = LineEnd(p, end);
        parsed.texts[static_cast<size_t>(line)] = std::string_view(p, static_cast<size_t>(lineEnd - p));
        p = NextLine(lineEnd, end);
    }
    return {};
}

DataFileStatus ReadAndParse(const std::filesystem::path& file, int64_t numberLines, int64_t textLines,
                            FileBytes& bytes, ParsedLines& parsed)
{
    if (DataFileStatus status = ReadWholeFile(file, bytes); !status.Ok()) return status;
    return ParseLines(bytes.View(), numberLines, textLines, file, parsed);
}

void StoreText(std::string& slot, std::string_view line)
{
    bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) slot.assign(line);
    else slot = FromWindows1252(line);
}

// Whole characters of a UTF-8 text, at most maxChars of them.
std::string CutToCharacters(const std::string& text, size_t maxChars)
{
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && chars++ == maxChars) return text.substr(0, i);
    }
    return text;
}

void StoreRow(TDataRow& row, const int32_t*& numbers, int fields)
{
    std::copy_n(numbers, fields, row.begin());
    numbers += fields;
}

void StoreTexts(TTextRow& row, const std::string_view*& lines, int texts)
{
    for (int i = 0; i < texts; ++i) StoreText(row[i], *lines++);
}

void StoreStoryTextBlock(TTextRow (&table)[ChapterSlots][ChapterStepSlots], const std::string_view*& lines)
{
    for (int n = 0; n < StoryFile::Chapters; ++n)
        for (int k = 0; k < StoryFile::Steps; ++k) StoreTexts(table[n][k], lines, StoryFile::Texts);
}

} // namespace

DataFileStatus LoadCampaignFile()
{
    return LoadCampaignFile(FindDataFile(std::string(CampaignFile::Stem) + CampaignFile::Extension));
}

DataFileStatus LoadCampaignFile(const std::filesystem::path& file)
{
    namespace Layout = CampaignFile;
    StoryFileName = Layout::Stem;
    FileBytes bytes;
    ParsedLines parsed;
    if (auto status = ReadAndParse(file, Layout::NumberLines, Layout::TextLines, bytes, parsed); !status.Ok())
        return status;

    const int32_t* numbers = parsed.numbers.get();
    const std::string_view* lines = parsed.texts.data();
    for (int s = 0; s < Layout::Systems; ++s)
        for (int l = 0; l < Layout::Locations; ++l)
            for (int t = 0; t < Layout::Tiers; ++t)
                for (int k = 0; k < Layout::Steps; ++k) StoreRow(CampaignData[s][l][t][k], numbers, Layout::Fields);
    for (int s = 0; s < Layout::Systems; ++s)
        for (int l = 0; l < Layout::Locations; ++l)
            for (int t = 0; t < Layout::Tiers; ++t)
                for (int k = 0; k < Layout::Steps; ++k) StoreTexts(CampaignTexts[s][l][t][k], lines, Layout::Texts);
    return {};
}

DataFileStatus LoadBackgroundStoryFile(int story, bool keepStateTexts)
{
    std::string name = BackgroundStoryFileName(story);
    if (name.empty()) return NoSuchStory(story);
    return LoadBackgroundStoryFile(story, keepStateTexts, FindDataFile(name));
}

DataFileStatus LoadBackgroundStoryFile(int story, bool keepStateTexts, const std::filesystem::path& file)
{
    std::string title = BackgroundStoryTitle(story);
    if (title.empty()) return NoSuchStory(story);
    StoryFileName = title;
    FileBytes bytes;
    ParsedLines parsed;
    const int64_t textLines = StoryFile::TextBlocks * StoryFile::BlockLines;
    if (auto status = ReadAndParse(file, StoryFile::NumberLines, textLines, bytes, parsed); !status.Ok()) return status;

    const int32_t* numbers = parsed.numbers.get();
    for (int n = 0; n < StoryFile::Chapters; ++n)
        for (int k = 0; k < StoryFile::Steps; ++k) StoreRow(BackgroundStoryData[n][k], numbers, StoryFile::Fields);

    std::array<std::string, StoryStateEntries> kept;
    TTextRow& stateTexts = BackgroundStoryTexts[0][0];
    if (keepStateTexts)
        for (int e = 0; e < StoryStateEntries; ++e) kept[e] = CutToCharacters(stateTexts[e], StateTextMaxChars);
    const std::string_view* lines = parsed.texts.data();
    StoreStoryTextBlock(BackgroundStoryTexts, lines);
    if (keepStateTexts)
        for (int e = 0; e < StoryStateEntries; ++e) stateTexts[e] = std::move(kept[e]);
    StoreStoryTextBlock(BackgroundStoryTexts2, lines);
    StoreStoryTextBlock(BackgroundStoryTexts3, lines);
    StoreStoryTextBlock(BackgroundStoryTexts4, lines);
    return {};
}

DataFileStatus LoadAlienStoryTexts()
{
    return LoadAlienStoryTexts(FindDataFile(AlienFile::Name));
}

DataFileStatus LoadAlienStoryTexts(const std::filesystem::path& file)
{
    FileBytes bytes;
    ParsedLines parsed;
    if (auto status = ReadAndParse(file, 0, AlienFile::Lines, bytes, parsed); !status.Ok()) return status;

    const std::string_view* lines = parsed.texts.data();
    for (int r = 1; r <= AlienFile::Rows; ++r)
        for (int i = 1; i <= AlienFile::LinesPerRow; ++i) StoreText(AlienStoryTexts[r][i], *lines++);
    return {};
}

DataFileStatus ReloadDataFilesAfterLoad()
{
    DataFileStatus result;
    int32_t& story = Player[PlayerF::BackgroundStory];
    if (story > 0) {
        StoryFileName.clear();
        if (story <= BackgroundStoryCount) result = LoadBackgroundStoryFile(story, true);
        else story = 0;
    }
    if (DataFileStatus campaign = LoadCampaignFile(); !campaign.Ok())
        result.error += (result.Ok() ? "" : "\n") + campaign.error;
    return result;
}

std::string BackgroundStoryTitle(int story)
{
    if (story < 1 || story > BackgroundStoryCount) return "";
    return BackgroundStoryTitles[story];
}

std::string BackgroundStoryFileName(int story)
{
    std::string title = BackgroundStoryTitle(story);
    return title.empty() ? title : title + StoryFile::Extension;
}

#include "state/DataFiles.h"

#include "files/Folders.h"
#include "state/CampaignTables.h"
#include "state/DataFileLayout.h"
#include "state/DataFileLines.h"
#include "state/records/PlayerRecord.h"

#include <array>
#include <type_traits>

static_assert(CampaignFile::Systems < SystemSlots && CampaignFile::Locations < LocationSlots &&
              CampaignFile::Tiers < TierSlots && CampaignFile::Steps < TierStepSlots);
// The rows the campaign file fills are the ones ClearGameState clears and flags.
static_assert(CampaignFile::Systems == LastSystem + 1 && CampaignFile::Locations == LastLocation + 1 &&
              CampaignFile::Tiers == LastTier + 1 && CampaignFile::Steps == LastTierStep + 1);
static_assert(StoryFile::Chapters < ChapterSlots && StoryFile::Steps < ChapterStepSlots);
static_assert(AlienFile::Rows < AlienStoryRows && AlienFile::LinesPerRow < AlienStoryLines);
static_assert(CampaignFile::Fields <= LastDataField + 1 && CampaignFile::Texts <= LastTextEntry + 1);
static_assert(StoryFile::Fields <= LastDataField + 1 && StoryFile::Texts <= LastTextEntry + 1);

namespace {

// Kept state texts are cut as the saved game cuts every text.
constexpr size_t StateTextMaxChars = 255;

// Walks the layout of a file over its lines, storing them.
using LayoutWalk = bool (*)(DataFileLines& lines);

// A file that cannot be read whole leaves every table as it was: what it stored is taken back.
DataFileStatus ReadFile(const std::filesystem::path& file, int64_t linesNeeded, LayoutWalk walk)
{
    DataFileLines lines;
    std::string error;
    if (!lines.Open(file, error)) return {error};
    if (walk(lines)) return {};
    lines.TakeBack();
    return {lines.Problem(linesNeeded)};
}

// The rows of the tier this many ahead are asked for from memory while a tier is read: far enough
// for them to arrive before they are compared, near enough to be in the cache still.
constexpr int FetchTiersAhead = 2;

constexpr size_t RowStride(const TDataRow&) { return sizeof(TDataRow) / sizeof(int32_t); }
constexpr size_t RowStride(const TTableTextRow&) { return sizeof(TTableTextRow) / sizeof(TableText); }

// `steps` steps of a tier, `entries` lines each, from the step at `first` on.
bool ReadSteps(DataFileLines& lines, int entries, TDataRow* first, uint8_t* mayHold, int steps)
{
    return lines.Numbers(entries, first->data(), steps, RowStride(*first), mayHold);
}

bool ReadSteps(DataFileLines& lines, int entries, TTableTextRow* first, uint8_t* mayHold, int steps)
{
    return lines.Texts(entries, first->data(), steps, RowStride(*first), mayHold);
}

// What the bytes a tier was last read from spared of reading it.
struct KnownBytes {
    int stepsPassed = 0;
    // They came again where the table no longer held what they brought, so its steps were read anew.
    bool cameAgain = false;
};

// Where a tier's known bytes come next, they are passed while the table holds what they brought, or
// the steps a new game's clear moved aside are taken back from the shelf.
template <typename Row>
KnownBytes PassKnownBytes(DataFileLines& lines, const CampaignTierBytes& readFrom, CampaignShelf& shelf, int tier,
                          Row* steps, uint8_t* mayHold, int entries)
{
    const CampaignTierBytes::Filled known = readFrom.Of(tier);
    if (known.rows == 0) return {};
    const int64_t knownLines = int64_t{known.rows} * entries;
    if (readFrom.Held()) return {lines.Pass(known.bytes, knownLines) ? known.rows : 0, false};
    std::conditional_t<std::is_same_v<Row, TDataRow>, const TDataRow, TTableTextRow>* shelved = nullptr;
    const uint8_t* shelvedFlags = nullptr;
    if (shelf.Of(tier, shelved, shelvedFlags) && lines.Pass(known.bytes, knownLines)) {
        lines.Restore(entries, steps->data(), known.rows, RowStride(*steps), mayHold, shelved, shelvedFlags);
        return {known.rows, false};
    }
    return {0, lines.Ahead(known.bytes)};
}

// Keeps the bytes of a tier just read through its last filled step, unless they are kept already.
// Bytes that end in a line's LF end that step whatever follows them.
void KeepTierBytes(CampaignTierBytes& readFrom, int tier, KnownBytes known, const DataFileLines::FilledRows& filled)
{
    if (filled.rows == 0) {
        if (known.stepsPassed == 0) readFrom.Forget(tier);
    } else if (!known.cameAgain || filled.bytes.size() != readFrom.Of(tier).bytes.size()) {
        if (filled.bytes.back() == '\n') readFrom.Keep(tier, filled.bytes, known.stepsPassed + filled.rows);
        else readFrom.Forget(tier);
    }
}

// Reads one table of the campaign file, a tier at a time in file order: the steps of a tier lie one
// after the other in the file and in the table, each with `entries` lines. A tier that brings the
// bytes it was last read from again is passed by comparing them (PassKnownBytes): only the steps
// after them, which were empty, are read, and the tier's rows are not asked for from memory. The
// table's tiers are numbered in readFrom from firstTier on.
template <typename Row>
bool WalkCampaignTable(DataFileLines& lines, CampaignTablesToFill& tables, int firstTier,
                       Row (&table)[SystemSlots][LocationSlots][TierSlots][TierStepSlots], CampaignRowFlags& mayHold,
                       int entries)
{
    constexpr int Steps = CampaignFile::Steps;
    CampaignTierBytes& readFrom = tables.readFrom;
    auto fetch = [&](int n) {
        if (readFrom.Held() && readFrom.Of(firstTier + n).rows != 0) return;
        const CampaignTier at = CampaignTierAt(n);
        FetchRows(table[at.s][at.l][at.t], Steps, entries * sizeof(typename Row::value_type), sizeof(Row),
                  mayHold[at.s][at.l][at.t]);
    };
    for (int n = 0; n < FetchTiersAhead; ++n) fetch(n);
    for (int n = 0; n < CampaignTableTiers; ++n) {
        if (n + FetchTiersAhead < CampaignTableTiers) fetch(n + FetchTiersAhead);
        const int tier = firstTier + n;
        const CampaignTier at = CampaignTierAt(n);
        Row* const steps = table[at.s][at.l][at.t];
        uint8_t* const flags = mayHold[at.s][at.l][at.t];
        lines.Mark();
        const KnownBytes known = PassKnownBytes(lines, readFrom, tables.shelf, tier, steps, flags, entries);
        const int passed = known.stepsPassed;
        if (passed < Steps && !ReadSteps(lines, entries, steps + passed, flags + passed, Steps - passed)) return false;
        KeepTierBytes(readFrom, tier, known, lines.Filled());
    }
    return true;
}

bool WalkCampaign(DataFileLines& lines)
{
    namespace Layout = CampaignFile;
    CampaignTablesToFill tables = FillCampaignTables();
    tables.readFrom.BeginRead(2 * CampaignTableTiers);
    const bool whole = WalkCampaignTable(lines, tables, 0, tables.data, tables.dataMayHold, Layout::Fields) &&
                       WalkCampaignTable(lines, tables, CampaignTableTiers, tables.texts, tables.textsMayHold, Layout::Texts);
    tables.readFrom.EndRead(whole);
    tables.shelf.Empty();
    return whole;
}

template <typename Row>
bool WalkStoryTexts(DataFileLines& lines, Row (&table)[ChapterSlots][ChapterStepSlots])
{
    for (int n = 0; n < StoryFile::Chapters; ++n)
        for (int k = 0; k < StoryFile::Steps; ++k)
            if (!lines.Texts(StoryFile::Texts, table[n][k].data())) return false;
    return true;
}

bool WalkStory(DataFileLines& lines)
{
    for (int n = 0; n < StoryFile::Chapters; ++n)
        for (int k = 0; k < StoryFile::Steps; ++k)
            if (!lines.Numbers(StoryFile::Fields, BackgroundStoryData[n][k].data())) return false;
    return WalkStoryTexts(lines, BackgroundStoryTexts) && WalkStoryTexts(lines, BackgroundStoryTexts2) &&
           WalkStoryTexts(lines, BackgroundStoryTexts3) && WalkStoryTexts(lines, BackgroundStoryTexts4);
}

bool WalkAlien(DataFileLines& lines)
{
    for (int r = 1; r <= AlienFile::Rows; ++r)
        if (!lines.Texts(AlienFile::LinesPerRow, &AlienStoryTexts[r][1])) return false;
    return true;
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

DataFileStatus NoSuchStory(int story)
{
    return {"There is no background story number " + std::to_string(story) + "."};
}

} // namespace

DataFileStatus LoadCampaignFile()
{
    return LoadCampaignFile(ProgramFilePath(std::string(CampaignFile::Stem) + CampaignFile::Extension));
}

DataFileStatus LoadCampaignFile(const std::filesystem::path& file)
{
    StoryFileName = CampaignFile::Stem;
    return ReadFile(file, CampaignFile::Lines, WalkCampaign);
}

DataFileStatus LoadBackgroundStoryFile(int story, bool keepStateTexts)
{
    std::string name = BackgroundStoryFileName(story);
    if (name.empty()) return NoSuchStory(story);
    return LoadBackgroundStoryFile(story, keepStateTexts, ProgramFilePath(name));
}

DataFileStatus LoadBackgroundStoryFile(int story, bool keepStateTexts, const std::filesystem::path& file)
{
    std::string title = BackgroundStoryTitle(story);
    if (title.empty()) return NoSuchStory(story);
    StoryFileName = title;
    // The file's lines for these entries are read and dropped: only the first text table holds
    // them, so putting them back after the whole file equals putting them back after that table.
    TTableTextRow& stateTexts = BackgroundStoryTexts[0][0];
    std::array<std::string, StoryStateEntries> kept;
    if (keepStateTexts)
        for (int e = 0; e < StoryStateEntries; ++e) kept[e] = CutToCharacters(stateTexts[e], StateTextMaxChars);
    DataFileStatus status = ReadFile(file, StoryFile::Lines, WalkStory);
    if (keepStateTexts && status.Ok())
        for (int e = 0; e < StoryStateEntries; ++e) stateTexts[e] = std::move(kept[e]);
    return status;
}

void ForgetBackgroundStorySteps()
{
    std::array<std::string, StoryStateEntries> stateTexts;
    for (int e = 0; e < StoryStateEntries; ++e) stateTexts[e] = BackgroundStoryTexts[0][0][e].str();
    for (int n = 0; n < ChapterSlots; ++n)
        for (int k = 0; k < ChapterStepSlots; ++k) {
            BackgroundStoryData[n][k].fill(0);
            for (auto* table : {BackgroundStoryTexts, BackgroundStoryTexts2, BackgroundStoryTexts3, BackgroundStoryTexts4})
                for (TableText& text : table[n][k])
                    if (!text.empty()) text = "";
        }
    for (int e = 0; e < StoryStateEntries; ++e) BackgroundStoryTexts[0][0][e] = stateTexts[e];
}

DataFileStatus LoadAlienStoryTexts()
{
    return LoadAlienStoryTexts(ProgramFilePath(AlienFile::Name));
}

DataFileStatus LoadAlienStoryTexts(const std::filesystem::path& file)
{
    return ReadFile(file, AlienFile::Lines, WalkAlien);
}

DataFileStatus ReloadDataFilesAfterLoad()
{
    DataFileStatus result;
    int32_t& story = Player[PlayerF::BackgroundStory];
    if (story > 0) {
        StoryFileName.clear();
        if (story <= BackgroundStoryCount) result = LoadBackgroundStoryFile(story, true);
        else story = 0;
        if (!result.Ok()) ForgetBackgroundStorySteps();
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

#include "state/DataFiles.h"

#include "files/Folders.h"
#include "state/CampaignTables.h"
#include "state/DataFileLayout.h"
#include "state/DataFileLines.h"
#include "state/records/PlayerRecord.h"

#include <array>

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

// A tier of the campaign file: its system, location and number.
struct CampaignTier {
    int s, l, t;
};
constexpr int CampaignTiers = CampaignFile::Systems * CampaignFile::Locations * CampaignFile::Tiers;

// The tier at place n of the file's order, where the tier number goes fastest.
constexpr CampaignTier CampaignTierAt(int n)
{
    namespace Layout = CampaignFile;
    return {n / (Layout::Locations * Layout::Tiers), n / Layout::Tiers % Layout::Locations, n % Layout::Tiers};
}

// The rows of the tier this many ahead are asked for from memory while a tier is read: far enough
// for them to arrive before they are compared, near enough to be in the cache still.
constexpr int FetchTiersAhead = 2;

// Reads one table of the campaign file, a tier at a time in file order: readTier(first, mayHold)
// reads the steps of one tier, which lie one after the other in the file and in the table, each
// with `entries` lines.
template <typename Row, typename ReadTier>
bool WalkCampaignTable(Row (&table)[SystemSlots][LocationSlots][TierSlots][TierStepSlots], CampaignRowFlags& mayHold,
                       int entries, ReadTier readTier)
{
    auto fetch = [&](int n) {
        const CampaignTier at = CampaignTierAt(n);
        FetchRows(table[at.s][at.l][at.t], CampaignFile::Steps, entries * sizeof(typename Row::value_type), sizeof(Row),
                  mayHold[at.s][at.l][at.t]);
    };
    for (int n = 0; n < FetchTiersAhead; ++n) fetch(n);
    for (int n = 0; n < CampaignTiers; ++n) {
        if (n + FetchTiersAhead < CampaignTiers) fetch(n + FetchTiersAhead);
        const CampaignTier at = CampaignTierAt(n);
        if (!readTier(table[at.s][at.l][at.t][0].data(), mayHold[at.s][at.l][at.t])) return false;
    }
    return true;
}

bool WalkCampaign(DataFileLines& lines)
{
    namespace Layout = CampaignFile;
    constexpr size_t DataStride = sizeof(TDataRow) / sizeof(int32_t);
    constexpr size_t TextStride = sizeof(TTableTextRow) / sizeof(TableText);
    CampaignTablesToFill tables = FillCampaignTables();
    return WalkCampaignTable(tables.data, tables.dataMayHold, Layout::Fields,
                             [&](int32_t* first, uint8_t* mayHold) {
                                 return lines.Numbers(Layout::Fields, first, Layout::Steps, DataStride, mayHold);
                             }) &&
           WalkCampaignTable(tables.texts, tables.textsMayHold, Layout::Texts, [&](TableText* first, uint8_t* mayHold) {
               return lines.Texts(Layout::Texts, first, Layout::Steps, TextStride, mayHold);
           });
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

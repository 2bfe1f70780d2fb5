/*
 * Encodes single values as fixed records, decodes them, and sets the order in which the saved
 * tables are walked. Saving, decoding and writing back all go through VisitSavedGame, so they
 * agree on that order: numbers first, then texts. A record does not say which value it holds; its
 * position alone does. Adding, dropping or moving a call in the walk therefore changes the meaning
 * of the records after it in files already written.
 */
#include "state/SaveGameFormat.h"

#include "state/IntMath.h"
#include "state/Text1252.h"
#include "state/Variables.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr int LastSavedGoodName = 95;
constexpr int LastSavedMissileField = 12;
constexpr int LastPlayerSlot = 100;  // abilities and combat skills are saved over 0..100
constexpr int LastBarSlot = BarSlots - 1;

std::string_view RecordText(const char* record)
{
    // The length byte goes through unsigned char because plain char may be signed: a length of 200
    // would turn negative and then become a huge size.
    return {record + 1, static_cast<unsigned char>(record[0])};
}

void Numbers(SavedValueVisitor& v, TDataRow& row)
{
    v.Row(row);
}

// `last` is inclusive, so `values` needs last + 1 elements; with 12, thirteen numbers are visited.
void Numbers(SavedValueVisitor& v, int32_t* values, int last)
{
    for (int i = 0; i <= last; ++i) v.Number(values[i]);
}

void Texts(SavedValueVisitor& v, TTextRow& row)
{
    for (int e = 0; e <= LastTextEntry; ++e) v.Text(row[e]);
}

void SystemsByLocation(SavedValueVisitor& v, TDataRow (&table)[SystemSlots][LocationSlots])
{
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) Numbers(v, table[s][l]);
}

void GoodsByLocation(SavedValueVisitor& v, int32_t (&table)[SystemSlots][LocationSlots][GoodSlots])
{
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) Numbers(v, table[s][l], LastGood);
}

void GoodsBySystem(SavedValueVisitor& v, int32_t (&table)[SystemSlots][GoodSlots])
{
    for (int s = 0; s <= LastSystem; ++s) Numbers(v, table[s], LastGood);
}

void CombatBar(SavedValueVisitor& v)
{
    Numbers(v, SkillBar, LastBarSlot);
    v.Number(BarShipSpecial);
    Numbers(v, PlayerCooldowns, LastBarSlot);
    v.Number(DragBarSlot);
    v.Number(DropBarSlot);
    v.Number(SkillBarPage);
    Numbers(v, EnemySkillBar, LastBarSlot);
    Numbers(v, EnemyCooldowns, LastBarSlot);
    Numbers(v, PlayerMissile.data(), LastSavedMissileField);
}

void NumberBlocks(SavedValueVisitor& v)
{
    SystemsByLocation(v, Locations);
    for (int s = 0; s <= LastSystem; ++s) Numbers(v, StarSystems[s]);
    for (int s = 0; s <= LastSystem; ++s)
        for (int slot = 0; slot <= LastSpawn; ++slot) Numbers(v, Spawns[s][slot]);
    GoodsByLocation(v, LocationStock);
    GoodsByLocation(v, LocationPrices);
    GoodsByLocation(v, LocationPriceTrends);
    Numbers(v, PlayerCargo, LastGood);
    GoodsBySystem(v, KnownPrices);
    GoodsBySystem(v, SystemPriceTrends);
    Numbers(v, GoodBasePrices, LastGood);
    for (int n = 0; n <= LastNewsItem; ++n) Numbers(v, NewsItems[n]);
    for (int r = 0; r <= LastRadarContact; ++r) Numbers(v, RadarContacts[r]);
    Numbers(v, Player);
    Numbers(v, PlayerAbilities, LastPlayerSlot);
    Numbers(v, PlayerCombatSkills, LastPlayerSlot);
    CombatBar(v);
    Numbers(v, PlayerShip);
    for (int f = 0; f <= LastFaction; ++f) Numbers(v, Factions[f]);
    for (int s = 0; s <= LastSystem; ++s)
        for (int slot = 0; slot <= LastMissionSlot; ++slot) Numbers(v, MissionBoards[s][slot]);
    Numbers(v, ActiveMission);
    SystemsByLocation(v, LocationStoryState);
    v.Number(GameDate);
}

// The running story's state lives in the story table's storage; the visitors see plain texts.
void StoryStateTexts(SavedValueVisitor& v)
{
    for (int e = 0; e < StoryStateEntries; ++e) {
        TableText& slot = BackgroundStoryTexts[0][0][e];
        std::string text = slot;
        v.Text(text);
        // A visitor that only reads leaves the copy equal to the slot, and nothing is assigned.
        // Only a changed text, as when a loaded game is written back, is stored in the table.
        if (text != slot.str()) slot = text;
    }
}

void TextBlocks(SavedValueVisitor& v)
{
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) Texts(v, LocationTexts[s][l]);
    for (int s = 0; s <= LastSystem; ++s) Texts(v, SystemNames[s]);
    for (int g = 0; g <= LastSavedGoodName; ++g) v.Text(GoodNames[g]);
    StoryStateTexts(v);
    for (int n = 0; n <= LastNewsItem; ++n) v.Text(NewsHeadlines[n]);
    v.Text(PlayerName);
    for (int f = 0; f <= LastFaction; ++f) Texts(v, FactionNames[f]);
    v.Text(StoryFileName);
}

} // namespace

// `record` must have room for all 256 bytes. A text of 5 characters gives the length byte 5, the
// characters in bytes 1..5 and 250 zeros, which also clear what a reused buffer held there before.
void PutTextRecord(char* record, std::string_view text)
{
    std::string bytes = ToWindows1252(text, MaxRecordText);
    record[0] = static_cast<char>(bytes.size());
    std::memcpy(record + 1, bytes.data(), bytes.size());
    std::memset(record + 1 + bytes.size(), 0, RecordSize - 1 - bytes.size());
}

void PutNumberRecord(char* record, int32_t value)
{
    std::memset(record, 0, RecordSize);
    auto [end, error] = std::to_chars(record + 1, record + RecordSize, value);
    (void)error;  // 11 characters always fit
    // to_chars returns the position after the last character: for -5 that is record + 3, so the
    // length is 2.
    record[0] = static_cast<char>(end - (record + 1));
}

std::string GetTextRecord(const char* record)
{
    return FromWindows1252(RecordText(record));
}

// Reads digits up to the first other character, then decides on the sign. "-12" gives -12, but
// "-12a" gives 12, because the minus counts only when the digits reach the end of the text; "-"
// and an empty text give 0.
int32_t ParseRecordNumber(std::string_view text)
{
    bool negative = !text.empty() && text.front() == '-';
    size_t first = negative ? 1 : 0;
    size_t end = first;
    int64_t magnitude = 0;
    // Holding the magnitude at 2147483648 after each digit keeps the 64-bit product from
    // overflowing, even with 255 digits. The one above MaxInt32 is needed so that "-2147483648"
    // still reads exactly.
    constexpr int64_t Cap = static_cast<int64_t>(MaxInt32) + 1;  // enough to saturate either way
    for (; end < text.size() && text[end] >= '0' && text[end] <= '9'; ++end)
        magnitude = std::min(magnitude * 10 + (text[end] - '0'), Cap);
    bool wholeNumber = end == text.size() && end > first;
    if (wholeNumber && negative) return Clamp32(-magnitude);
    return Clamp32(magnitude);
}

// Visitors that do not override this, such as the one that saves, get the row as LastDataField + 1
// separate numbers. An override must account for just as many records, or the values after the row
// are read from the wrong places.
void SavedValueVisitor::Row(TDataRow& row)
{
    for (int f = 0; f <= LastDataField; ++f) Number(row[f]);
}

void VisitSavedGame(SavedValueVisitor& visitor)
{
    NumberBlocks(visitor);
    TextBlocks(visitor);
}

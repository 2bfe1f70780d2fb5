/*
 * Tests ClearGameState from both sides: what it must reset, and what it must leave alone.
 * ClearedEdges and KeptCells return lists of pointers into the global tables; Mark writes a
 * non-empty value through each pointer, the clear runs, and the test reads back through the same
 * pointers. Whatever was marked and not cleared stays in the globals, which other tests in the
 * same process share, so the test of kept state puts the old values back with Restore.
 */
#include "state/Variables.h"

#include "state/CampaignTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One value of the state, marked before the clear and read after it.
template <typename T>
struct Cell {
    // Points at the live global, not at a copy, so a mark written here is what the clear sees, and
    // reading it again afterwards shows what the clear did.
    T* value;
    // The checks run in loops, where the source line of a failure is the same for every cell; this
    // text tells which one failed.
    const char* name;
};

// One list per value type, because each type has its own mark and its own way of being read back.
// The order of the four members matters: ClearedEdges and KeptCells fill them by position with
// nested braces.
struct Cells {
    std::vector<Cell<int32_t>> numbers;
    std::vector<Cell<uint8_t>> flags;
    std::vector<Cell<std::string>> texts;
    std::vector<Cell<TableText>> storyTexts;
};

// The last slot of every range the clear walks (and a few first ones).
Cells ClearedEdges()
{
    // The groups follow the members of Cells: numbers, flags, texts, story texts. An index here is
    // the highest one the clear must reach, so a loop that ends one too early is caught: if
    // systems stopped at 33, Locations[34][10][100] would still hold the mark 7. The entries at
    // index 0 catch a loop that starts at 1. When a range of the clear grows, its edge here and
    // its neighbour in KeptCells have to move together.
    return {
        {{&Locations[0][0][0], "Locations first"},
         {&Locations[34][10][100], "Locations last"},
         {&StarSystems[34][100], "StarSystems"},
         {&LocationStock[34][10][100], "LocationStock"},
         {&LocationPrices[34][10][100], "LocationPrices"},
         {&LocationPriceTrends[34][10][100], "LocationPriceTrends"},
         {&PlayerCargo[100], "PlayerCargo"},
         {&KnownPrices[34][100], "KnownPrices"},
         {&SystemPriceTrends[34][100], "SystemPriceTrends"},
         {&Spawns[34][4][100], "Spawns"},
         {&GoodBasePrices[100], "GoodBasePrices"},
         {&NewsItems[20][100], "NewsItems"},
         {&RadarContacts[10][100], "RadarContacts"},
         {&Player[0], "Player field 0"},
         {&Player[100], "Player"},
         {&PlayerCombatSkills[100], "PlayerCombatSkills"},
         {&PlayerAbilities[100], "PlayerAbilities"},
         {&SkillBar[19], "SkillBar"},
         {&PlayerCooldowns[19], "PlayerCooldowns"},
         {&EnemySkillBar[19], "EnemySkillBar"},
         {&EnemyCooldowns[19], "EnemyCooldowns"},
         {&PlayerMissile[100], "PlayerMissile"},
         {&EnemyMissile[100], "EnemyMissile"},
         {&PlayerEffects[8][100], "PlayerEffects"},
         {&EnemyEffects[8][100], "EnemyEffects"},
         {&PlayerShip[100], "PlayerShip"},
         {&EnemyShip[100], "EnemyShip"},
         {&Factions[5][100], "Factions"},
         {&ActiveMission[100], "ActiveMission"},
         {&MissionBoards[34][6][100], "MissionBoards"},
         {&WritableCampaignData()[34][10][10][11][100], "CampaignData"},
         {&LocationStoryState[34][10][100], "LocationStoryState"},
         {&SelectedSystem, "SelectedSystem"},
         {&SelectedLocation, "SelectedLocation"},
         {&SelectedGood, "SelectedGood"},
         {&TradeQuantity, "TradeQuantity"}},
        {{&GameEnded, "GameEnded"},
         // A new game or a load must not inherit the no-ageing cheat.
         {&NoAging, "NoAging"}},
        {{&LocationTexts[34][10][10], "LocationTexts"},
         {&SystemNames[34][10], "SystemNames"},
         {&GoodNames[100], "GoodNames"},
         {&NewsHeadlines[20], "NewsHeadlines"},
         {&PlayerName, "PlayerName"},
         {&FactionNames[5][10], "FactionNames"}},
        // Nor the running story's state entries 0..4.
        {{&BackgroundStoryTexts[0][0][0], "story state entry 0"},
         {&BackgroundStoryTexts[0][0][4], "story state entry 4"},
         {&WritableCampaignTexts()[0][0][0][0][0], "CampaignTexts first"},
         {&WritableCampaignTexts()[34][10][10][11][10], "CampaignTexts"}},
    };
}

// The slots just beyond each range, and the state the clear leaves alone.
Cells KeptCells()
{
    // A slot beyond a range usually oversteps one index and keeps the others inside, so a failure
    // names the dimension that ran too far: Locations[35][0][1] for systems, [0][11][1] for
    // locations, [3][4][101] for fields. These slots must exist in the arrays, which are therefore
    // larger than the ranges cleared. The remaining entries stand for whole variables that the
    // clear must not touch.
    return {
        {{&Locations[35][0][1], "Locations system 35"},
         {&Locations[0][11][1], "Locations location 11"},
         {&Locations[3][4][101], "Locations field 101"},
         {&StarSystems[35][1], "StarSystems system 35"},
         {&LocationStock[0][11][1], "LocationStock location 11"},
         {&LocationPrices[35][0][1], "LocationPrices system 35"},
         {&LocationPriceTrends[0][0][101], "LocationPriceTrends good 101"},
         {&PlayerCargo[101], "PlayerCargo good 101"},
         {&KnownPrices[35][1], "KnownPrices system 35"},
         {&GoodBasePrices[101], "GoodBasePrices good 101"},
         {&Spawns[34][5][1], "Spawns slot 5"},
         {&NewsItems[21][1], "NewsItems item 21"},
         {&RadarContacts[11][1], "RadarContacts contact 11"},
         {&Player[101], "Player field 101"},
         {&PlayerCombatSkills[101], "PlayerCombatSkills 101"},
         {&SkillBar[20], "SkillBar slot 20"},
         {&PlayerCooldowns[20], "PlayerCooldowns slot 20"},
         {&EnemySkillBar[20], "EnemySkillBar slot 20"},
         {&EnemyCooldowns[20], "EnemyCooldowns slot 20"},
         {&PlayerEffects[9][1], "PlayerEffects slot 9"},
         {&Factions[6][1], "Factions row 6"},
         {&MissionBoards[34][7][1], "MissionBoards slot 7"},
         {&WritableCampaignData()[34][10][10][12][1], "CampaignData step 12"},
         {&WritableCampaignData()[34][10][11][0][1], "CampaignData tier 11"},
         {&LocationStoryState[35][1][1], "LocationStoryState system 35"},
         {&EnemyCombatSkills[4], "EnemyCombatSkills"},
         {&PricesKnownSystems[5], "PricesKnownSystems"},
         {&PricesKnownLocations[3], "PricesKnownLocations"},
         {&BarShipSpecial, "BarShipSpecial"},
         {&DragBarSlot, "DragBarSlot"},
         {&DropBarSlot, "DropBarSlot"},
         {&SkillBarPage, "SkillBarPage"},
         {&PlayerFleet[1][1], "PlayerFleet"},
         {&EnemyFleet[1][1], "EnemyFleet"},
         {&CrewCombatAreas[1], "CrewCombatAreas"},
         {&CombatEvent[1], "CombatEvent"},
         {&CombatTurn, "CombatTurn"},
         {&HighScoreData[1][2], "HighScoreData"},
         {&BackgroundStoryData[1][1][1], "BackgroundStoryData"},
         {&UiScalePercent, "UiScalePercent"},
         {&StartCounter, "StartCounter"},
         {&TutorialStep, "TutorialStep"},
         {&SaveSlotUsed[1], "SaveSlotUsed"},
         {&BaseYear, "BaseYear"}},
        {{&TutorialActive, "TutorialActive"},
         {&PlaySoundEffects, "PlaySoundEffects"},
         {&VeteranMode, "VeteranMode"},
         {&BlindMode, "BlindMode"},
         {&StoryEndedVisit, "StoryEndedVisit"},
         {&Message3CloseAllowed, "Message3CloseAllowed"},
         {&EnemyEscapePending, "EnemyEscapePending"},
         {&NoEnemyEscape, "NoEnemyEscape"},
         {&PopupShipSpecial, "PopupShipSpecial"},
         {&ReopenTradeWindow, "ReopenTradeWindow"},
         {&OstrandCampaign, "OstrandCampaign"},
         {&RandomSkillsMode, "RandomSkillsMode"},
         {&LargeLayout, "LargeLayout"},
         {&AlienStoryLineAvailable, "AlienStoryLineAvailable"},
         {&BackgroundStoriesAvailable, "BackgroundStoriesAvailable"}},
        {{&LocationTexts[2][2][11], "LocationTexts entry 11"},
         {&SystemNames[35][1], "SystemNames system 35"},
         {&GoodNames[101], "GoodNames good 101"},
         {&FactionNames[6][1], "FactionNames row 6"},
         {&HighScoreNames[1], "HighScoreNames"},
         {&StoryFileName, "StoryFileName"},
         {&AlienStoryTexts[1][1], "AlienStoryTexts"},
         {&SaveSlotNames[1], "SaveSlotNames"},
         {&WebsiteUrl, "WebsiteUrl"}},
        {{&BackgroundStoryTexts[0][0][5], "story entry 5"},
         {&BackgroundStoryTexts[1][1][1], "BackgroundStoryTexts"},
         {&WritableCampaignTexts()[34][10][10][12][1], "CampaignTexts step 12"},
         {&WritableCampaignTexts()[35][0][0][0][1], "CampaignTexts system 35"},
         {&BackgroundStoryTexts2[0][0][1], "BackgroundStoryTexts2"},
         {&BackgroundStoryTexts4[100][30][10], "BackgroundStoryTexts4"}},
    };
}

// Sets every cell to a mark and returns what they held, so a test leaves the state as it found it.
struct Marked {
    // Entry i belongs to cell i of the list of the same name in Cells. No pointer or name is
    // stored, so the values mean something only together with the Cells they were taken from.
    std::vector<int32_t> numbers;
    std::vector<uint8_t> flags;
    std::vector<std::string> texts;
    // Held as plain strings rather than TableText, so the saved text is a copy of its own, apart
    // from the table.
    std::vector<std::string> storyTexts;
};

// Saves each value before overwriting it. The marks 7, 1 and "mark" all differ from the cleared
// values 0 and "", so a cell the clear skips cannot pass by chance. A cell must be listed only
// once: a second entry would save the mark itself, and Restore, going front to back, would write
// that mark last.
Marked Mark(const Cells& cells)
{
    Marked old;
    for (const auto& c : cells.numbers) {
        old.numbers.push_back(*c.value);
        *c.value = 7;
    }
    for (const auto& c : cells.flags) {
        old.flags.push_back(*c.value);
        *c.value = 1;
    }
    for (const auto& c : cells.texts) {
        old.texts.push_back(*c.value);
        *c.value = "mark";
    }
    for (const auto& c : cells.storyTexts) {
        old.storyTexts.push_back(c.value->str());
        *c.value = "mark";
    }
    return old;
}

// Needs the same Cells that Mark was given, unchanged, since values are matched by index alone and
// the sizes are not compared.
void Restore(const Cells& cells, const Marked& old)
{
    for (size_t i = 0; i < cells.numbers.size(); ++i) *cells.numbers[i].value = old.numbers[i];
    for (size_t i = 0; i < cells.flags.size(); ++i) *cells.flags[i].value = old.flags[i];
    for (size_t i = 0; i < cells.texts.size(); ++i) *cells.texts[i].value = old.texts[i];
    for (size_t i = 0; i < cells.storyTexts.size(); ++i) *cells.storyTexts[i].value = old.storyTexts[i];
}

} // namespace

// The values returned by Mark are not used here: the cells stay as the clear leaves them, at 0 or
// empty.
TEST(ClearGameState, ClearsEveryRangeToItsEdge)
{
    const Cells cells = ClearedEdges();
    Mark(cells);
    ClearGameState();
    // EXPECT rather than ASSERT keeps the loop going, so one run lists all the cells that were
    // missed.
    for (const auto& c : cells.numbers) EXPECT_EQ(*c.value, 0) << c.name;
    for (const auto& c : cells.flags) EXPECT_EQ(*c.value, 0) << c.name;
    for (const auto& c : cells.texts) EXPECT_EQ(*c.value, "") << c.name;
    for (const auto& c : cells.storyTexts) EXPECT_TRUE(c.value->empty()) << c.name;
}

TEST(ClearGameState, StartsTheCalendarOnDayOne)
{
    // Starts from a value other than 1, so that the 1 read below can only come from the clear and
    // not from an earlier test.
    GameDate = 0;
    ClearGameState();
    EXPECT_EQ(GameDate, 1);
}

// Here a cell passes when it still holds its mark, the reverse of the edge test above.
TEST(ClearGameState, LeavesWhatLiesBeyondItsRangesAndOutsideTheGame)
{
    const Cells cells = KeptCells();
    // The old values are needed this time: the clear leaves these cells alone, so without a
    // restore settings such as UiScalePercent would stay at 7 for later tests.
    const Marked old = Mark(cells);
    ClearGameState();
    for (const auto& c : cells.numbers) EXPECT_EQ(*c.value, 7) << c.name;
    for (const auto& c : cells.flags) EXPECT_EQ(*c.value, 1) << c.name;
    for (const auto& c : cells.texts) EXPECT_EQ(*c.value, "mark") << c.name;
    for (const auto& c : cells.storyTexts) EXPECT_EQ(*c.value, "mark") << c.name;
    // Reached even when a check above fails, because EXPECT does not leave the test; an ASSERT
    // there would skip the restore.
    Restore(cells, old);
}

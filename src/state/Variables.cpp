/*
 * Defines the storage of the game state and resets it between games. The tables have static
 * storage, so the numeric ones begin as zeros; just the interface scale, the base year and the
 * timer intervals are given another start value. ClearGameState walks the tables with small
 * helpers, each made for one row or table shape, up to the highest used index rather than the
 * declared size. High scores, save slot names, the interface scale and the timer intervals are not
 * reset by it, so they outlast a game.
 */
#include "state/Variables.h"

#include "state/CampaignTables.h"

TDataRow Locations[SystemSlots][LocationSlots];
TDataRow Spawns[SystemSlots][SpawnSlots];
TTextRow LocationTexts[SystemSlots][LocationSlots];
TDataRow StarSystems[SystemSlots];
TTextRow SystemNames[SystemSlots];
std::string GoodNames[GoodSlots];
// This table and the next two hold 36 x 12 x 102 = 44,064 numbers each, indexed by system,
// location and good in the same order, so one set of indices finds a good's stock, price and
// trend.
int32_t LocationStock[SystemSlots][LocationSlots][GoodSlots];
int32_t LocationPrices[SystemSlots][LocationSlots][GoodSlots];
int32_t LocationPriceTrends[SystemSlots][LocationSlots][GoodSlots];
int32_t PlayerCargo[GoodSlots];
int32_t KnownPrices[SystemSlots][GoodSlots];
int32_t SystemPriceTrends[SystemSlots][GoodSlots];
int32_t GoodBasePrices[GoodSlots];
// News item n has its numbers here and its headline in NewsHeadlines[n], so code that moves one
// must move the other.
TDataRow NewsItems[NewsSlots];
std::string NewsHeadlines[NewsSlots];
TDataRow RadarContacts[RadarSlots];

int32_t UiScalePercent = 100;
int32_t SelectedSystem;
int32_t SelectedLocation;
int32_t SelectedGood;
int32_t TradeQuantity;

TDataRow Player;
std::string PlayerName;
int32_t PlayerAbilities[AbilitySlots];
int32_t PricesKnownSystems[SystemSlots];
int32_t PricesKnownLocations[LocationSlots];
int32_t PlayerCombatSkills[CombatSkillSlots];
int32_t EnemyCombatSkills[CombatSkillSlots];

int32_t SkillBar[BarSlots];
int32_t BarShipSpecial;
int32_t PlayerCooldowns[BarSlots];
int32_t DragBarSlot;
int32_t DropBarSlot;
int32_t SkillBarPage;
int32_t EnemySkillBar[BarSlots];
int32_t EnemyCooldowns[BarSlots];
TDataRow PlayerMissile;
TDataRow EnemyMissile;
TDataRow PlayerEffects[EffectSlots];
TDataRow EnemyEffects[EffectSlots];

TDataRow PlayerShip;
TDataRow EnemyShip;
TDataRow PlayerFleet[FleetSlots];
TDataRow EnemyFleet[FleetSlots];
TDataRow CrewCombatAreas;

TDataRow Factions[FactionSlots];
TTextRow FactionNames[FactionSlots];
TDataRow MissionBoards[SystemSlots][MissionSlots];
TDataRow ActiveMission;

TDataRow HighScoreData[HighScoreSlots];
std::string HighScoreNames[HighScoreSlots];
std::string StoryFileName;
TDataRow LocationStoryState[SystemSlots][LocationSlots];
TDataRow BackgroundStoryData[ChapterSlots][ChapterStepSlots];
// Each of the four text tables has 102 x 32 x 12 = 39,168 entries, which is why they use
// TableText, a single pointer, and not std::string.
TTableTextRow BackgroundStoryTexts[ChapterSlots][ChapterStepSlots];
TTableTextRow BackgroundStoryTexts2[ChapterSlots][ChapterStepSlots];
TTableTextRow BackgroundStoryTexts3[ChapterSlots][ChapterStepSlots];
TTableTextRow BackgroundStoryTexts4[ChapterSlots][ChapterStepSlots];
TDataRow CombatEvent;

// ClearGameState leaves these alone: they are read once, so emptying them would lose them until
// the next start of the program.
std::string AlienStoryTexts[AlienStoryRows][AlienStoryLines];

int32_t GameDate;
int32_t StartCounter;
int32_t TutorialStep;
int32_t CombatTurn;
uint8_t PlaySoundEffects;
uint8_t PlayMusic;
uint8_t TutorialActive;
uint8_t ChangeResolution;
uint8_t ShowCombatLogLink;
uint8_t AutoEndTurn;
uint8_t VeteranMode;
uint8_t NoWarPopups;
std::string SaveSlotNames[SaveSlotCount];
int32_t SaveSlotUsed[SaveSlotCount];
uint8_t NoAging;
uint8_t BlindMode;
uint8_t StoryEndedVisit;
uint8_t GameEnded;
std::string WebsiteUrl;
uint8_t EnemyEscapePending;
uint8_t EnemyEscaped;
uint8_t PlayerLeftCombat;
uint8_t OstrandCampaign;
uint8_t AlienStoryLineAvailable;
uint8_t BackgroundStoriesAvailable;
uint8_t ReopenTradeWindow;
uint8_t RandomSkillsMode;
uint8_t LargeLayout;
uint8_t NoEnemyEscape;
uint8_t PopupShipSpecial;
int32_t BaseYear = 2495;
uint8_t ReservedSettingsFlag;

int32_t PlayerMessageInterval = DefaultMessageInterval;
int32_t EnemyMessageInterval = DefaultMessageInterval;
int32_t PlayerFireGunInterval = DefaultPictureInterval;
int32_t EnemyFireGunInterval = DefaultPictureInterval;
int32_t PlayerShieldInterval = DefaultPictureInterval;
int32_t EnemyShieldInterval = DefaultPictureInterval;

uint8_t FlyToCloseAllowed;
uint8_t CrewCombatCloseAllowed;
uint8_t Message1CloseAllowed;
uint8_t Message2CloseAllowed;
uint8_t Message3CloseAllowed;
uint8_t BlindMessage3CloseAllowed;
uint8_t Message4CloseAllowed;
uint8_t Message5CloseAllowed;
uint8_t Message6CloseAllowed;
uint8_t Message7CloseAllowed;
uint8_t Message8CloseAllowed;
uint8_t Message9CloseAllowed;
uint8_t CombatCloseAllowed;
uint8_t FleetBattleCloseAllowed;
uint8_t PlanetCloseAllowed;

namespace {

// Fields 0..100 := 0; field 101 carries nothing and is left.
void ClearRow(TDataRow& row)
{
    for (int f = 0; f <= LastDataField; ++f) row[f] = 0;
}

// Entries 0..10 := empty; entry 11 is never used.
void ClearTexts(TTextRow& row)
{
    for (int e = 0; e <= LastTextEntry; ++e) row[e].clear();
}

// The parameter is a reference to the whole array, so the sizes belong to its type and a table of
// another shape does not compile. The bounds are inclusive: system 35, location 11 and good 101
// are not written.
void ClearGoods(int32_t (&table)[SystemSlots][LocationSlots][GoodSlots])
{
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l)
            for (int g = 0; g <= LastGood; ++g) table[s][l][g] = 0;
}

void ClearSystemGoods(int32_t (&table)[SystemSlots][GoodSlots])
{
    for (int s = 0; s <= LastSystem; ++s)
        for (int g = 0; g <= LastGood; ++g) table[s][g] = 0;
}

// The combat bar tables are cleared over slots 0..19; slot 20 is left.
void ClearBar(int32_t (&bar)[BarSlots])
{
    for (int slot = 0; slot < BarSlots - 1; ++slot) bar[slot] = 0;
}

} // namespace

// Callers fill the state after this call, since what they wrote to these tables before it is
// wiped. Goods lose their names and base prices here, so a new game needs WriteTradeGoods
// afterwards. Of the background story tables, the loop near the end empties just the five state
// entries and leaves the other texts of chapter 0, step 0 in place.
void ClearGameState()
{
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) ClearRow(Locations[s][l]);
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) ClearTexts(LocationTexts[s][l]);
    for (int s = 0; s <= LastSystem; ++s) ClearRow(StarSystems[s]);
    for (int s = 0; s <= LastSystem; ++s) ClearTexts(SystemNames[s]);
    for (int g = 0; g <= LastGood; ++g) GoodNames[g].clear();
    ClearGoods(LocationStock);
    ClearGoods(LocationPrices);
    ClearGoods(LocationPriceTrends);
    for (int g = 0; g <= LastGood; ++g) PlayerCargo[g] = 0;
    ClearSystemGoods(KnownPrices);
    ClearSystemGoods(SystemPriceTrends);
    for (int s = 0; s <= LastSystem; ++s)
        for (int slot = 0; slot <= LastSpawn; ++slot) ClearRow(Spawns[s][slot]);
    // A good with base price 0 does not exist, so from here ListExistingGoods returns an empty
    // list.
    for (int g = 0; g <= LastGood; ++g) GoodBasePrices[g] = 0;
    for (int n = 0; n <= LastNewsItem; ++n) ClearRow(NewsItems[n]);
    for (int n = 0; n <= LastNewsItem; ++n) NewsHeadlines[n].clear();
    for (int c = 0; c <= LastRadarContact; ++c) ClearRow(RadarContacts[c]);
    ClearRow(Player);
    PlayerName.clear();
    // Both skill tables have 102 entries like a data row, so the row's bound fits them too and
    // covers ids 0..100.
    for (int id = 0; id <= LastDataField; ++id) PlayerCombatSkills[id] = 0;
    for (int id = 0; id <= LastDataField; ++id) PlayerAbilities[id] = 0;
    ClearBar(SkillBar);
    ClearBar(PlayerCooldowns);
    ClearBar(EnemySkillBar);
    ClearBar(EnemyCooldowns);
    ClearRow(PlayerMissile);
    ClearRow(EnemyMissile);
    for (int slot = 0; slot <= LastEffectSlot; ++slot) ClearRow(PlayerEffects[slot]);
    for (int slot = 0; slot <= LastEffectSlot; ++slot) ClearRow(EnemyEffects[slot]);
    ClearRow(PlayerShip);
    ClearRow(EnemyShip);
    for (int f = 0; f <= LastFaction; ++f) ClearRow(Factions[f]);
    for (int f = 0; f <= LastFaction; ++f) ClearTexts(FactionNames[f]);
    ClearRow(ActiveMission);
    for (int s = 0; s <= LastSystem; ++s)
        for (int slot = 0; slot <= LastMissionSlot; ++slot) ClearRow(MissionBoards[s][slot]);
    // CampaignData and CampaignTexts are const references to code that includes Variables.h, so
    // they are emptied through this call and not by a loop here.
    ClearCampaignTables();
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l) ClearRow(LocationStoryState[s][l]);
    // The date starts from 1; the other values set in this function go to zero or empty.
    GameDate = 1;
    // 0 selects nothing; a selection kept from the game before would point at a row that has just
    // been cleared.
    SelectedSystem = 0;
    SelectedLocation = 0;
    SelectedGood = 0;
    TradeQuantity = 0;
    GameEnded = 0;

    // A new game or a load must not inherit the running story's status or the no-ageing cheat
    // from the game before.
    for (int e = 0; e < StoryStateEntries; ++e) BackgroundStoryTexts[0][0][e] = "";
    NoAging = 0;
}

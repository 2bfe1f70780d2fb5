// The whole state of a running game: process-wide tables that every screen and rule reads and
// writes directly. Field meanings of the rows are in records/; the saved game keeps most of them.
#pragma once

#include "state/TableText.h"

#include <array>
#include <cstdint>
#include <string>

using TDataRow = std::array<int32_t, 102>;   // fields 1..100 carry data
using TTextRow = std::array<std::string, 12>; // entries 1..10 carry text

// Declared slots per index (tables are declared from 0; the logic counts from 1).
inline constexpr int SystemSlots = 36;        // systems 1..30 exist, room for 1..34
inline constexpr int LocationSlots = 12;      // locations 1..10
inline constexpr int SpawnSlots = 6;          // hidden locations 1..4
inline constexpr int GoodSlots = 102;         // goods 1..18, 13..18 prohibited
inline constexpr int FactionSlots = 7;        // 0 pirates, 1..4 campaign, 5 the player's own
inline constexpr int MissionSlots = 8;        // board offers 1..6
inline constexpr int NewsSlots = 22;          // news 1..20, 1 the newest
inline constexpr int RadarSlots = 12;         // contacts 1..10
inline constexpr int EffectSlots = 10;        // combat effects 1..8
inline constexpr int FleetSlots = 12;         // fleet-battle ships from 1
inline constexpr int HighScoreSlots = 7;      // rows 1..5
inline constexpr int AbilitySlots = 102;      // abilities 1..46
inline constexpr int CombatSkillSlots = 102;  // combat skills 1..85
inline constexpr int BarSlots = 21;           // combat bar slots 0..20
inline constexpr int ChapterSlots = 102;      // background story chapters 0..100
inline constexpr int ChapterStepSlots = 32;   // steps 0..30
inline constexpr int TierSlots = 12;          // planet story tiers 0..10
inline constexpr int TierStepSlots = 13;      // steps 0..11
inline constexpr int AlienStoryRows = 51;     // rows 1..50
inline constexpr int AlienStoryLines = 11;    // lines 1..10
inline constexpr int SaveSlotCount = 6;       // save slots 1..4

// Highest index each table is cleared and saved over.
inline constexpr int LastDataField = 100;
inline constexpr int LastTextEntry = 10;
inline constexpr int LastSystem = 34;
inline constexpr int LastLocation = 10;
inline constexpr int LastSpawn = 4;
inline constexpr int LastGood = 100;
inline constexpr int LastFaction = 5;
inline constexpr int LastMissionSlot = 6;
inline constexpr int LastNewsItem = 20;
inline constexpr int LastRadarContact = 10;
inline constexpr int LastEffectSlot = 8;
inline constexpr int LastTier = 10;
inline constexpr int LastTierStep = 11;

// Galaxy
extern TDataRow Locations[SystemSlots][LocationSlots];          // TLocationRecord
extern TDataRow Spawns[SystemSlots][SpawnSlots];                // TSpawnRecord
extern TTextRow LocationTexts[SystemSlots][LocationSlots];
extern TDataRow StarSystems[SystemSlots];                       // TSystemRecord
extern TTextRow SystemNames[SystemSlots];
extern std::string GoodNames[GoodSlots];
extern int32_t LocationStock[SystemSlots][LocationSlots][GoodSlots];
extern int32_t LocationPrices[SystemSlots][LocationSlots][GoodSlots];
extern int32_t LocationPriceTrends[SystemSlots][LocationSlots][GoodSlots];
extern int32_t PlayerCargo[GoodSlots];
extern int32_t KnownPrices[SystemSlots][GoodSlots];
extern int32_t SystemPriceTrends[SystemSlots][GoodSlots];
extern int32_t GoodBasePrices[GoodSlots];
extern TDataRow NewsItems[NewsSlots];                           // TNewsRecord
extern std::string NewsHeadlines[NewsSlots];
extern TDataRow RadarContacts[RadarSlots];                      // TRadarContactRecord

// Screen selection
extern int32_t UiScalePercent;
extern int32_t SelectedSystem;
extern int32_t SelectedLocation;  // above 0 a location, below 0 a spawn slot, 0 none
extern int32_t SelectedGood;
extern int32_t TradeQuantity;

// The player
extern TDataRow Player;                                         // TPlayerRecord
extern std::string PlayerName;
extern int32_t PlayerAbilities[AbilitySlots];
extern int32_t PricesKnownSystems[SystemSlots];
extern int32_t PricesKnownLocations[LocationSlots];
extern int32_t PlayerCombatSkills[CombatSkillSlots];
extern int32_t EnemyCombatSkills[CombatSkillSlots];

// Combat bar
extern int32_t SkillBar[BarSlots];
extern int32_t BarShipSpecial;
extern int32_t PlayerCooldowns[BarSlots];
extern int32_t DragBarSlot;
extern int32_t DropBarSlot;
extern int32_t SkillBarPage;
extern int32_t EnemySkillBar[BarSlots];
extern int32_t EnemyCooldowns[BarSlots];
extern TDataRow PlayerMissile;                                  // TMissileRecord
extern TDataRow EnemyMissile;
extern TDataRow PlayerEffects[EffectSlots];                     // TEffectRecord
extern TDataRow EnemyEffects[EffectSlots];

// Ships and battles
extern TDataRow PlayerShip;                                     // TShipRecord
extern TDataRow EnemyShip;
extern TDataRow PlayerFleet[FleetSlots];                        // TFleetShipRecord
extern TDataRow EnemyFleet[FleetSlots];
extern TDataRow CrewCombatAreas;

// Factions and missions
extern TDataRow Factions[FactionSlots];                         // TFactionRecord
extern TTextRow FactionNames[FactionSlots];
extern TDataRow MissionBoards[SystemSlots][MissionSlots];       // TMissionRecord
extern TDataRow ActiveMission;

// High scores and stories
extern TDataRow HighScoreData[HighScoreSlots];                  // THighScoreRecord
extern std::string HighScoreNames[HighScoreSlots];
extern std::string StoryFileName;
extern TDataRow LocationStoryState[SystemSlots][LocationSlots]; // TLocationStoryRecord
// Filled by the campaign file and emptied by ClearGameState alone (state/CampaignTables.h).
extern const TDataRow (&CampaignData)[SystemSlots][LocationSlots][TierSlots][TierStepSlots]; // TStoryStep
extern const TTableTextRow (&CampaignTexts)[SystemSlots][LocationSlots][TierSlots][TierStepSlots];
extern TDataRow BackgroundStoryData[ChapterSlots][ChapterStepSlots];               // TStoryStep
extern TTableTextRow BackgroundStoryTexts[ChapterSlots][ChapterStepSlots];
extern TTableTextRow BackgroundStoryTexts2[ChapterSlots][ChapterStepSlots];
extern TTableTextRow BackgroundStoryTexts3[ChapterSlots][ChapterStepSlots];
extern TTableTextRow BackgroundStoryTexts4[ChapterSlots][ChapterStepSlots];
extern TDataRow CombatEvent;
// Entries 0..4 of chapter 0, step 0 of BackgroundStoryTexts hold the running story's state.
inline constexpr int StoryStateEntries = 5;

// Alien story line, read once at start-up and never saved.
extern std::string AlienStoryTexts[AlienStoryRows][AlienStoryLines];

// Scalars and flags (flags hold 0 or 1)
extern int32_t GameDate;
extern int32_t StartCounter;
extern int32_t TutorialStep;
extern int32_t CombatTurn;
extern uint8_t PlaySoundEffects;
extern uint8_t PlayMusic;
extern uint8_t TutorialActive;
extern uint8_t ChangeResolution;
extern uint8_t ShowCombatLogLink;
extern uint8_t AutoEndTurn;
extern uint8_t VeteranMode;
extern uint8_t NoWarPopups;
extern std::string SaveSlotNames[SaveSlotCount];
extern int32_t SaveSlotUsed[SaveSlotCount];
extern uint8_t NoAging;
extern uint8_t BlindMode;
extern uint8_t StoryEndedVisit;
extern uint8_t GameEnded;
extern std::string WebsiteUrl;
extern uint8_t EnemyEscapePending;
extern uint8_t EnemyEscaped;       // the enemy has escaped in this combat
extern uint8_t PlayerLeftCombat;   // the player has escaped or robbed a trader in this combat
extern uint8_t OstrandCampaign;
extern uint8_t AlienStoryLineAvailable;
extern uint8_t BackgroundStoriesAvailable;
extern uint8_t ReopenTradeWindow;
extern uint8_t RandomSkillsMode;
extern uint8_t LargeLayout;
extern uint8_t NoEnemyEscape;
extern uint8_t PopupShipSpecial;
extern int32_t BaseYear;
// Reserved flag of the settings file: nothing reads it, the file keeps it as read.
extern uint8_t ReservedSettingsFlag;

// Intervals in milliseconds of the combat screen's timers (both layouts), kept by the settings
// file; the combat screen gives them to its timers when it starts them.
inline constexpr int32_t DefaultMessageInterval = 1200;
inline constexpr int32_t DefaultPictureInterval = 400;
extern int32_t PlayerMessageInterval;     // TimerPlayerMessage
extern int32_t EnemyMessageInterval;      // TimerEnemyMessage
extern int32_t PlayerFireGunInterval;     // PlayerFireGunImageTimer
extern int32_t EnemyFireGunInterval;      // EnemyFireGunImageTimer
extern int32_t PlayerShieldInterval;      // PlayerShieldTimer
extern int32_t EnemyShieldInterval;       // EnemyShieldTimer

// Close-allowed bytes of the modal screens whose close box must not end them.
extern uint8_t FlyToCloseAllowed;
extern uint8_t CrewCombatCloseAllowed;
extern uint8_t Message1CloseAllowed;
extern uint8_t Message2CloseAllowed;
extern uint8_t Message3CloseAllowed;
extern uint8_t BlindMessage3CloseAllowed;
extern uint8_t Message4CloseAllowed;
extern uint8_t Message5CloseAllowed;
extern uint8_t Message6CloseAllowed;
extern uint8_t Message7CloseAllowed;
extern uint8_t Message8CloseAllowed;
extern uint8_t Message9CloseAllowed;
extern uint8_t CombatCloseAllowed;
extern uint8_t FleetBattleCloseAllowed;
extern uint8_t PlanetCloseAllowed;

// Empties the game state before a new game, a tutorial or a load. The panels and windows that
// showed the game before are the callers' to hide (HideTravelPanels).
void ClearGameState();

/*
 * Builds a playable game in a fixed sequence: captain, ship, faction names, data files, galaxy,
 * markets, and then a warm-up in which the world runs by itself. The steps pass nothing to each
 * other directly but work on shared global tables, so each relies on what earlier ones wrote
 * there. Only the reading of the files can stop the sequence. What must not be disturbed by the
 * simulated days, such as the opening war and the final date, is written after them.
 */
#include "simulation/NewGameSetup.h"

#include "crew/SkillBar.h"
#include "ships/EquipmentOffers.h"
#include "simulation/DayStep.h"
#include "simulation/HiddenLocations.h"
#include "simulation/Markets.h"
#include "state/Abilities.h"
#include "state/DataFileLayout.h"
#include "state/GalaxyData.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

// Has to be set before SetupOstrandCampaign runs, because PlaceStartShip copies it into the ship
// and the fitting and crew figures follow from that class.
int32_t StartShipClass;

namespace {

// --- The captain -----------------------------------------------------------------------------

constexpr int32_t StartCredits = 10'000;
constexpr int32_t StartLives = 3;
constexpr int32_t TycoonIncomeDays = 199;

void WritePlayerStartValues()
{
    Player[PlayerF::GameSetUp] = 1;
    Player[PlayerF::Credits] = StartCredits;
    Player[PlayerF::Level] = 1;
    Player[PlayerF::ExperiencePoints] = 0;
    Player[PlayerF::PilotWings] = 1;
    Player[PlayerF::Ribbons] = 1;
    Player[PlayerF::SilverMedal] = 0;
    Player[PlayerF::GoldMedal] = 0;
    Player[PlayerF::WarVictoryMedal] = 0;
    Player[PlayerF::Rank] = 1;
    Player[PlayerF::Lives] = StartLives;
    Player[PlayerF::InvestmentDays] = TycoonIncomeDays;
    Player[PlayerF::MissionsCompleted] = 0;
}

// Reads the faction as the faction screen left it, before the independence rule.
void LearnStartSkills()
{
    for (int32_t skill : CommonStartSkills()) PlayerCombatSkills[skill] = 1;
    const bool alien = Player[PlayerF::Faction] == Fac::Dedivez;
    const ProfessionStart& start = GetProfessionStart(Player[PlayerF::Profession], alien);
    for (int32_t skill : start.barSkills) {
        // The bar skills end at the first 0, whereas a 0 among the abilities below is merely
        // skipped and later entries still count.
        if (skill == 0) break;
        PlayerCombatSkills[skill] = 1;
        AddSkillToSkillBar(skill);
    }
    for (int32_t ability : start.abilities)
        if (ability != 0) PlayerAbilities[ability] = 1;
}

// --- The ship --------------------------------------------------------------------------------

// Pirate-built classes fly under no faction, whatever the captain chose.
constexpr int32_t BlackWidowClass = 24;
constexpr int32_t OrcaClass = 26;
// Stored in the new ship's countdown in place of a number of days.
constexpr int32_t NoReinforcements = -1;
constexpr int32_t HomeLocation = 2;

struct HomeSystem {
    int32_t faction;
    int32_t system;
};
// Sol, Hyraxan, New France and Hrrasnath.
constexpr HomeSystem HomeSystems[] = {{Fac::Federation, 1}, {Fac::OuterRim, 12}, {Fac::Coalition, 16}, {Fac::Dedivez, 30}};

// Runs before ApplyIndependence, so the home system follows the faction the captain chose. A
// Federation pirate starts in system 1, location 2, although the captain's own faction becomes
// Pirates right afterwards. A faction without an entry in HomeSystems leaves the ship's place
// unchanged.
void PlaceStartShip()
{
    const int32_t shipClass = StartShipClass;
    const int32_t faction = Player[PlayerF::Faction];
    PlayerShip[Ship::InPlay] = 1;
    PlayerShip[Ship::ShipClass] = shipClass;
    PlayerShip[Ship::EffectDurationFactor] = 0;
    PlayerShip[Ship::ReinforcementCountdown] = NoReinforcements;
    PlayerShip[Ship::Faction] = shipClass == BlackWidowClass || shipClass == OrcaClass ? Fac::Pirates : faction;
    // Follows the ship's faction, not the captain's, so a class 24 or 26 ship gets Pirates in both
    // fields.
    PlayerShip[Ship::ShipyardFaction] = PlayerShip[Ship::Faction];
    for (const HomeSystem& home : HomeSystems)
        if (home.faction == faction) {
            PlayerShip[Ship::System] = home.system;
            PlayerShip[Ship::Location] = HomeLocation;
        }
}

// Free traders, droskers and pirates serve no faction; the alien race cannot leave the Empire.
void ApplyIndependence()
{
    int32_t& faction = Player[PlayerF::Faction];
    // Saved before the faction can change, so the origin remains known: a Coalition drosker ends
    // with Race Coalition and Faction Pirates. The reference above writes straight into the player
    // record.
    Player[PlayerF::Race] = faction;
    const int32_t profession = Player[PlayerF::Profession];
    const bool independent =
        profession == Profession::FreeTrader || profession == Profession::Drosker || profession == Profession::Pirate;
    if (independent && faction != Fac::Dedivez) faction = Fac::Pirates;
}

// The shields are taken before the equipment is fitted.
void FitOutStartShip()
{
    const int32_t shipClass = PlayerShip[Ship::ShipClass];
    PlayerShip[Ship::ClearedWithEquipment] = 0;
    PlayerShip[Ship::Shields] = GetShipMaxShields(shipClass, PlayerSide);
    for (int32_t category = EquipmentCategory::First; category <= EquipmentCategory::Last; ++category)
        PlayerShip[EquipmentField(category)] = 0;
    FitStandardEquipment();
    // Read after the fitting, because the capacity depends on the cargo upgrade field, which was
    // zeroed in the loop above and may be filled by the standard equipment.
    PlayerShip[Ship::CargoCapacity] = GetCargoCapacity(shipClass, PlayerShip[Ship::CargoUpgrade]);
    const int32_t minCrew = GetShipClassValue(shipClass, ShipAttr::MinCrew);
    const int32_t crew = PlayerShip[Ship::Crewmen] + PlayerShip[Ship::Officers] + PlayerShip[Ship::Pirates];
    // Officers and pirates count towards the minimum, but a shortage is filled with crewmen alone.
    // With a minimum of 10, 5 crewmen and 2 officers, 3 crewmen are added; a larger crew is left
    // as it is.
    if (crew < minCrew) PlayerShip[Ship::Crewmen] += minCrew - crew;
}

// --- Factions, stories and the galaxy ----------------------------------------------------------

struct FactionRow {
    const char* longName;
    const char* shortName;
    const char* logo;
};
constexpr FactionRow FactionRows[] = {{"Pirate", "Pirate", "CivilianLogo"},
                                      {"Federation", "Federation", "FederationLogo"},
                                      {"Outer Rim Alliance", "Outer Rim", "OuterRimLogo"},
                                      {"Trading Coalition", "Coalition", "CoalitionLogo"},
                                      {"Dedivez Empire", "Dedivez", "DedivezLogo"},
                                      {"Pirate Empire", "Pirate Empire", "PirateEmpireLogo"}};

constexpr int StoryStateTitle = 1;  // entry of BackgroundStoryTexts[0][0]

// A story number above 5 reads no file and is dropped. A story file that cannot be read drops the
// story too, with a notice: the game can be played without it, not without the campaign.
DataFileStatus ReadStoryFiles()
{
    std::string notice;
    int32_t& story = Player[PlayerF::BackgroundStory];
    if (story > 0) {
        StoryFileName.clear();
        if (story > BackgroundStoryCount) {
            story = 0;
        } else if (DataFileStatus status = LoadBackgroundStoryFile(story, false); status.Ok()) {
            BackgroundStoryTexts[0][0][StoryStateTitle] = BackgroundStoryTitle(story);
        } else {
            notice = status.error + "\nThe game goes on without the story \"" + BackgroundStoryTitle(story) + "\".";
            ForgetBackgroundStorySteps();
            story = 0;
        }
    }
    // Read whatever became of the story. The returned status reports success or failure of the
    // campaign alone, and the story's trouble travels along as its notice.
    DataFileStatus campaign = LoadCampaignFile();
    campaign.notice = notice;
    return campaign;
}

constexpr int32_t TierDrawAttempts = 26;
constexpr int32_t DrawnTiers = 10;  // tiers 0..9; 10 and 11 are never drawn
constexpr int TierTitleText = 1;

// A single space counts as no title, just like an empty text. The texts have to be loaded before
// this can find anything.
bool TierHasTitle(int32_t system, int32_t location, int32_t tier)
{
    const std::string& title = CampaignTexts[system][location][tier][0][TierTitleText];
    return !title.empty() && title != " ";
}

// The secret outposts show only to captains of the syndicate.
void HidePirateHideouts()
{
    const int32_t shown = PlayerAbilities[Ability::Syndicate] > 0 ? 1 : 0;
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t l = 1; l <= LastLocation; ++l) {
            if (Locations[s][l][Loc::Kind] != Loc::KindPirateHideout) continue;
            Locations[s][l][Loc::Exists] = shown;
            Locations[s][l][Loc::HideoutRevealed] = shown;
            LocationTexts[s][l][Loc::TextCodeName] = LocationTexts[s][l][Loc::TextName];
        }
}

constexpr int32_t StartGovernorPopularity = 40;

void SeatGovernors()
{
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t l = 1; l <= LastLocation; ++l) {
            TDataRow& row = Locations[s][l];
            if (row[Loc::Exists] <= 0 || row[Loc::Kind] <= 0) continue;
            row[Loc::GovernorWait] = 0;
            row[Loc::GovernorWait2] = 0;
            row[Loc::GovernorPopularity] = StartGovernorPopularity;
        }
}

// The day step recomputes every price from the base prices, but moves stock on from what a
// market holds, so every market opens with some of each good.
void OpenMarkets()
{
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t l = 1; l <= LastLocation; ++l) {
            // Locations without a market keep the prices and stock they had.
            if (!IsMarket(s, l)) continue;
            for (int32_t g = FirstTradeGood; g <= LastTradeGood; ++g) {
                LocationPrices[s][l][g] = GoodBasePrices[g];
                LocationStock[s][l][g] = OpeningStock;
            }
        }
}

// --- After the warm-up -----------------------------------------------------------------------

void DeclareOpeningWar()
{
    // A war that the warm-up days have already brought about keeps its value; otherwise both
    // directions are written so that the two factions agree.
    if (Factions[Fac::Federation][Fac::AtWar(Fac::Dedivez)] != 0) return;
    Factions[Fac::Federation][Fac::AtWar(Fac::Dedivez)] = 1;
    Factions[Fac::Dedivez][Fac::AtWar(Fac::Federation)] = 1;
}

constexpr int32_t TreasureFleetChance = 50;  // R(100) <= 50
constexpr int32_t TreasureFleetDays = 60;
constexpr int32_t TreasureFleetStarts[] = {22, 11};  // Westwind, else Baiton

// With draws of 0 to 99, the values 0 to 50 pass, which is 51 in 100. The first listed system
// still owned by the Federation gets the fleet, so system 11 is used only when 22 has changed
// hands. If neither is Federation, no fleet starts.
void MaybeStartTreasureFleet()
{
    if (Random(100) > TreasureFleetChance) return;
    for (int32_t system : TreasureFleetStarts)
        if (StarSystems[system][Sys::Owner] == Fac::Federation) {
            Player[PlayerF::TreasureFleetSystem] = system;
            Player[PlayerF::TreasureFleetCounter] = TreasureFleetDays;
            return;
        }
}

} // namespace

void WriteFactionNames()
{
    for (int32_t f = Fac::Pirates; f <= Fac::OwnFaction; ++f) {
        const FactionRow& row = FactionRows[f];
        // Factions 1 to 4 exist from the start and the own faction does not yet; the flag of the
        // pirates is left alone.
        if (f != Fac::Pirates) Factions[f][Fac::Exists] = f == Fac::OwnFaction ? 0 : 1;
        FactionNames[f][Fac::TextLongName] = row.longName;
        FactionNames[f][Fac::TextShortName] = row.shortName;
        FactionNames[f][Fac::TextLogo] = row.logo;
    }
}

// Relies on the campaign texts being loaded. If a location has a title in just one tier and the
// draws are even, about 6 in 100 such locations miss it in all 26 tries (0.9 to the power of 26)
// and fall back to tier 0.
void DrawPlanetStoryTiers()
{
    for (int32_t s = 0; s <= LastSystem; ++s)
        for (int32_t l = 0; l <= LastLocation; ++l) {
            int32_t tier = 0;
            for (int32_t tries = 0; tries < TierDrawAttempts; ++tries) {
                tier = Random(DrawnTiers);
                if (TierHasTitle(s, l, tier)) break;
            }
            TDataRow& state = LocationStoryState[s][l];
            // Tested again because the loop also ends when its tries run out, with an untitled
            // tier in hand. In that case only the tier is reset and the step fields are not
            // touched.
            if (!TierHasTitle(s, l, tier)) {
                state[LocStory::Tier] = 0;
                continue;
            }
            state[LocStory::Tier] = tier;
            state[LocStory::AppliedStep] = 0;
            state[LocStory::NextStep] = 1;
            state[LocStory::ChosenOption] = 0;
        }
}

DataFileStatus SetupOstrandCampaign()
{
    for (int32_t g = 1; g <= LastGood; ++g) PlayerCargo[g] = 0;
    GameDate = 1;
    NoAging = 0;
    WritePlayerStartValues();
    LearnStartSkills();
    PlaceStartShip();
    ApplyIndependence();
    FitOutStartShip();
    WriteFactionNames();
    DataFileStatus files = ReadStoryFiles();
    // The captain and the ship are already written at this point but the galaxy is not, so the
    // state is no game that could be played.
    if (!files.Ok()) return files;
    DrawPlanetStoryTiers();
    WriteGalaxyData();
    HidePirateHideouts();
    SeatGovernors();
    WriteTradeGoods();
    OpenMarkets();
    // Galaxy, governors and opening stock have to be in place, as these days move the world on
    // from them.
    for (int32_t day = 0; day < WarmUpDays; ++day) AdvanceDay();
    DeclareOpeningWar();
    (void)AddSpawn(PlayerShip[Ship::System]);
    MaybeStartTreasureFleet();
    // The map selection starts at the ship's place; SetUpNewGame draws the system chosen here.
    SelectedSystem = PlayerShip[Ship::System];
    SelectedLocation = PlayerShip[Ship::Location];
    // Set again because the game is to open on day 1, whatever date the warm-up has reached.
    GameDate = 1;
    return files;
}

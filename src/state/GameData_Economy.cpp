/*
 * Looks up prices, yields and supply weights in constant tables. Helpers turn a 1-based system
 * type, company level or company kind into a table row, and the public getters pick a column from
 * it, falling back to 0, NoGood or an empty string when there is no row. Most getters depend on
 * their arguments alone; GetCompanyProductWord also draws a random number. The supply weights are
 * written by good for reading, then turned round at compile time so that a caller gets one
 * location type's weights as a single array.
 */
#include "state/GameData_Economy.h"

#include "state/IntMath.h"
#include "state/Random.h"

#include <array>

namespace {

constexpr int SystemTypes = 6;

// Goods the company tables name.
enum Good : int32_t {
    // The enum is unscoped so that its names convert to the int32_t the getters return. The
    // numbers are the good numbers of SupplyWeightTable, where good n sits in row n - 1.
    NoGood = 0,
    Supplies = 1,
    Synthetics = 4,
    Robotics = 5,
    Engines = 6,
    Delicacies = 7,
    RarePets = 8,
    SuperOre = 10,
    Diamonds = 11,
    Antimatter = 12,
};

struct SystemTypeRow {
    // One amount serves infrastructure, production and defense alike, since their three getters
    // all go through LevelCost.
    int32_t costPerLevel;
    int32_t standardPopulation;
    int32_t taxBase;
};

constexpr std::array<SystemTypeRow, SystemTypes> SystemTypeTable = {{
    {500000, 1000000, 1000000},
    {500000, 1000000, 1000000},
    {500000, 1000000, 1000000},
    {1250000, 2500000, 2500000},
    {2500000, 5000000, 5000000},
    {2500000, 5000000, 10000000},
}};

// Types count from 1 and the array from 0, hence the shift by one. Callers must test for nullptr,
// which stands for a type outside 1..6.
const SystemTypeRow* SystemTypeRowOf(int32_t systemType)
{
    if (systemType < 1 || systemType > SystemTypes) return nullptr;
    return &SystemTypeTable[systemType - 1];
}

// The level itself is not range-checked; only an unknown system type gives 0. Type 4 at level 3
// costs 3 x 1250000 = 3750000.
int32_t LevelCost(int32_t systemType, int32_t level)
{
    const SystemTypeRow* row = SystemTypeRowOf(systemType);
    return row ? SatMul(level, row->costPerLevel) : 0;
}

struct BribeBand {
    int32_t highestPopularity;
    int32_t price;
};

// GetBribePrice takes the first band that reaches the popularity, so the rows must stay in
// ascending order.
constexpr std::array<BribeBand, 6> BribeTable = {{
    {30, 25000},
    {60, 50000},
    {70, 250000},
    {80, 500000},
    {90, 1250000},
    {100, 2500000},
}};

struct HideoutRow {
    int32_t weeklyCost;
    int32_t price;
    int32_t piracy;
    int32_t blackmail;
    int32_t contraband;
    int32_t suppression;
};

constexpr std::array<HideoutRow, SystemTypes> HideoutTable = {{
    {3000, 250000, 100000, 125000, 250000, 125000},
    {3000, 250000, 100000, 125000, 250000, 125000},
    {3000, 250000, 250000, 250000, 500000, 250000},
    {5000, 500000, 250000, 250000, 500000, 250000},
    {10000, 1000000, 500000, 375000, 1000000, 500000},
    {10000, 1000000, 500000, 375000, 1000000, 500000},
}};

// The pointer to member names the column, so the range check is written once for the six hideout
// getters.
int32_t HideoutValue(int32_t systemType, int32_t HideoutRow::*column)
{
    if (systemType < 1 || systemType > SystemTypes) return 0;
    return HideoutTable[systemType - 1].*column;
}

constexpr int CompanyLevels = 6;

struct CompanyLevelRow {
    // The weekly cost, upgrade and output columns hold for every kind of company; only the
    // resource need is split by kind.
    int32_t weeklyCost;
    int32_t upgradePrice;
    int32_t upgradeStock;
    int32_t output;
    int32_t resourceNeedFarmOrMine; // kinds 1 to 3
    int32_t resourceNeedIndustry;   // kinds 4 to 6
};

constexpr std::array<CompanyLevelRow, CompanyLevels> CompanyLevelTable = {{
    {200, 50000, 0, 20, 1, 4},
    {500, 100000, 200, 50, 2, 8},
    {5000, 250000, 500, 100, 5, 20},
    {10000, 500000, 1000, 200, 20, 80},
    {20000, 1000000, 2000, 250, 30, 120},
    {0, 2000000, 3500, 0, 0, 0},
}};

const CompanyLevelRow* CompanyLevelRowOf(int32_t level)
{
    if (level < 1 || level > CompanyLevels) return nullptr;
    return &CompanyLevelTable[level - 1];
}

// Reads the row of the level passed in, with no step to the next one: level 2 gives an upgrade
// price of 100000 and an output of 50.
int32_t CompanyValue(int32_t level, int32_t CompanyLevelRow::*column)
{
    const CompanyLevelRow* row = CompanyLevelRowOf(level);
    return row ? row->*column : 0;
}

// Products change at levels 3 and 5; level 6 produces nothing.
constexpr int ProductBands = 3;

// The band is the index into the products and the word tables. The -1 for level 6 and for unknown
// levels must be tested before indexing.
int ProductBand(int32_t level)
{
    if (level == 1 || level == 2) return 0;
    if (level == 3 || level == 4) return 1;
    if (level == 5) return 2;
    return -1;
}

struct CompanyKindRow {
    // Indexed by ProductBand, while the resource stays the same at every level. The kinds feed
    // each other: industry uses the super ore mines yield at levels 1 and 2, and makes the
    // robotics that farms and mines use.
    std::array<int32_t, ProductBands> products;
    int32_t resource;
};

constexpr CompanyKindRow FarmCompany = {{Supplies, Delicacies, RarePets}, Robotics};
constexpr CompanyKindRow MiningCompany = {{SuperOre, Diamonds, Antimatter}, Robotics};
constexpr CompanyKindRow IndustryCompany = {{Synthetics, Robotics, Engines}, SuperOre};

// Kinds 1 and 3 farm, 2 mines, 4 to 6 build.
const CompanyKindRow* CompanyKindRowOf(int32_t kind)
{
    switch (kind) {
    case 1:
    case 3: return &FarmCompany;
    case 2: return &MiningCompany;
    case 4:
    case 5:
    case 6: return &IndustryCompany;
    default: return nullptr;
    }
}

constexpr int ProductWordRolls = 6;

// Rows are the random roll, columns the product band, in the same order as the products of
// FarmCompany. A change to one needs the same change in the other.
constexpr std::array<std::array<const char*, ProductBands>, ProductWordRolls> FarmWords = {{
    {"crops", "champagnes", "rare pugs"},
    {"meat", "chocolates", "\"Hope anacondas\""},
    {"sausages", "lobsters", "\"Gameris lions\""},
    {"cheese", "olive oils", "\"Tir sharks\""},
    {"milk", "caviar", "rare songbirds"},
    {"fish", "shrimps", "\"venus cats\""},
}};

constexpr std::array<const char*, ProductBands> MiningWords = {"ore", "diamonds", "antimatter"};
constexpr std::array<const char*, ProductBands> IndustryWords = {"synthetics", "robotics", "engines"};

constexpr int SupplyGoods = 18;
constexpr int SupplyColumns = SystemTypes + 1; // location types 1..6, then every other location

// One row per good and one column per location type. The element type must be signed because of
// the -1 entries.
constexpr std::array<std::array<int8_t, SupplyColumns>, SupplyGoods> SupplyWeightTable = {{
    {10, 0, 0, 0, 5, 5, 0},  // 1 Supplies
    {10, 0, 0, 0, 5, 5, 0},  // 2 Medicals
    {0, 0, 0, 10, 5, 5, 0},  // 3 Weapons
    {0, 0, 0, 10, 5, 5, 0},  // 4 Synthetics
    {0, 0, 0, 10, 5, 5, 0},  // 5 Robotics
    {0, 0, 0, 10, 5, 5, 0},  // 6 Engines
    {5, 0, 10, 0, 0, 0, 0},  // 7 Delicacies
    {5, 0, 10, 0, 0, 0, 0},  // 8 Rare pets
    {0, 0, 10, 0, 5, 5, 0},  // 9 Jewelry
    {0, 10, 0, 0, 0, 0, 0},  // 10 Super Ore
    {0, 10, 0, 0, 0, 0, 0},  // 11 Diamonds
    {0, 10, 0, 0, 0, 0, 0},  // 12 Antimatter
    {-1, -1, -1, -1, -1, -1, -1}, // 13..16: prohibited goods scarce everywhere
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, -1, -1},
    {0, 0, 0, 0, 0, 0, 0},   // 17, 18
    {0, 0, 0, 0, 0, 0, 0},
}};

} // namespace

int32_t GetInfrastructureCost(int32_t systemType, int32_t level)
{
    return LevelCost(systemType, level);
}

int32_t GetProductionCost(int32_t systemType, int32_t level)
{
    return LevelCost(systemType, level);
}

int32_t GetDefenseCost(int32_t systemType, int32_t level)
{
    return LevelCost(systemType, level);
}

int32_t GetStandardPopulation(int32_t systemType)
{
    const SystemTypeRow* row = SystemTypeRowOf(systemType);
    return row ? row->standardPopulation : 0;
}

// The income is the rate times a tax base that is adjusted in steps. For type 1, with a standard
// of 1000000, a population of 2500000 lifts the base from 1000000 to 1500000 and then to 1875000;
// 1600000 people give 1250000 and 400000 give 750000. The comparisons are strict, so exactly twice
// the standard earns only the smaller raise.
int32_t GetTaxIncome(int32_t systemType, int32_t rate, int32_t population)
{
    const SystemTypeRow* row = SystemTypeRowOf(systemType);
    if (!row) return 0;
    const int64_t standard = row->standardPopulation;
    int32_t base = row->taxBase;
    if (population > 2 * standard) base += base / 2;
    // Not an else: a crowded system gets both raises.
    if (population > standard + standard / 2) base += base / 4;
    if (population < standard - standard / 2) base -= base / 4;
    return SatMul(rate, base);
}

int32_t GetBribePrice(int32_t popularity)
{
    // Without this test a negative popularity would match the first band and cost 25000.
    if (popularity < 0) return 0;
    for (const BribeBand& band : BribeTable) {
        // The upper bound belongs to the band: 60 costs 50000, 61 costs 250000. Above 100 no band
        // matches and the price is 0.
        if (popularity <= band.highestPopularity) return band.price;
    }
    return 0;
}

int32_t GetHideoutWeeklyCost(int32_t systemType)
{
    return HideoutValue(systemType, &HideoutRow::weeklyCost);
}

int32_t GetHideoutPrice(int32_t systemType)
{
    return HideoutValue(systemType, &HideoutRow::price);
}

int32_t GetPiracyActionPrice(int32_t systemType)
{
    return HideoutValue(systemType, &HideoutRow::piracy);
}

int32_t GetBlackmailActionPrice(int32_t systemType)
{
    return HideoutValue(systemType, &HideoutRow::blackmail);
}

int32_t GetContrabandActionPrice(int32_t systemType)
{
    return HideoutValue(systemType, &HideoutRow::contraband);
}

int32_t GetSuppressionActionPrice(int32_t systemType)
{
    return HideoutValue(systemType, &HideoutRow::suppression);
}

int32_t GetCompanyWeeklyCost(int32_t /*kind*/, int32_t level)
{
    return CompanyValue(level, &CompanyLevelRow::weeklyCost);
}

int32_t GetCompanyUpgradePrice(int32_t /*kind*/, int32_t level)
{
    return CompanyValue(level, &CompanyLevelRow::upgradePrice);
}

int32_t GetCompanyUpgradeStock(int32_t /*kind*/, int32_t level)
{
    return CompanyValue(level, &CompanyLevelRow::upgradeStock);
}

int32_t GetCompanyOutput(int32_t /*kind*/, int32_t level)
{
    return CompanyValue(level, &CompanyLevelRow::output);
}

// Kinds 1 to 3 and 4 to 6 read different columns of the same level row: at level 3 a mine needs 5
// and an industry company 20.
int32_t GetCompanyResourceNeed(int32_t kind, int32_t level)
{
    if (kind >= 1 && kind <= 3) return CompanyValue(level, &CompanyLevelRow::resourceNeedFarmOrMine);
    if (kind >= 4 && kind <= 6) return CompanyValue(level, &CompanyLevelRow::resourceNeedIndustry);
    return 0;
}

// Kind and band must both be valid. Kind 2 at level 4 falls in band 1 and gives Diamonds; level 6
// gives NoGood for every kind.
int32_t GetCompanyProductGood(int32_t kind, int32_t level)
{
    const CompanyKindRow* row = CompanyKindRowOf(kind);
    const int band = ProductBand(level);
    if (!row || band < 0) return NoGood;
    return row->products[band];
}

int32_t GetCompanyResourceGood(int32_t kind)
{
    const CompanyKindRow* row = CompanyKindRowOf(kind);
    return row ? row->resource : NoGood;
}

std::string GetCompanyProductWord(int32_t kind, int32_t level)
{
    // Drawn before any check, so that each call uses up exactly one random number even when the
    // result is empty. The roll indexes FarmWords directly and so has to lie in 0..5.
    const int32_t roll = Random(ProductWordRolls);
    const int band = ProductBand(level);
    if (band < 0) return {};
    switch (kind) {
    case 1:
    case 3: return FarmWords[roll][band];
    case 2: return MiningWords[band];
    case 4:
    case 5:
    // Industry has one word per band and returns it only on roll 0; the other rolls give an empty
    // string, so callers must cope with one even for valid arguments.
    case 6: return roll == 0 ? IndustryWords[band] : "";
    default: return {};
    }
}

int32_t GetGoodSupplyWeight(int32_t good, int32_t locationType)
{
    // The good is checked here because the array lookup does no check of its own. Good 0 passes
    // and weighs 0, as no table row fills it.
    return good >= 0 && good < GoodSlots ? GetGoodSupplyWeights(locationType)[size_t(good)] : 0;
}

const GoodSupplyWeights& GetGoodSupplyWeights(int32_t locationType)
{
    // The table's columns, each laid out by good; goods beyond the table weigh 0.
    static constexpr std::array<GoodSupplyWeights, SupplyColumns> ByType = [] {
        // The braces zero every slot first, which is what gives good 0 and goods above 18 their
        // weight of 0. As this runs at compile time, a GoodSlots too small for the table would
        // stop the build.
        std::array<GoodSupplyWeights, SupplyColumns> columns{};
        for (size_t column = 0; column < SupplyColumns; ++column)
            for (size_t good = 1; good <= SupplyGoods; ++good) columns[column][good] = SupplyWeightTable[good - 1][column];
        return columns;
    }();
    // Type 3 reads column 2; type 0, 7 or anything else outside 1..6 reads the last column, where
    // only goods 13 to 16 differ from 0.
    const int column = (locationType >= 1 && locationType <= SystemTypes) ? locationType - 1 : SystemTypes;
    // The array is static, so the reference stays valid for the whole run.
    return ByType[size_t(column)];
}

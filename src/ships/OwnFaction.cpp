#include "ships/OwnFaction.h"

#include "audio/SoundService.h"
#include "shell/MessageBoxService.h"
#include "simulation/FactionWar.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Economy.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>
#include <limits>

int32_t ManagedSystem = 0;

namespace {

constexpr int32_t DaysPerWeek = 7;
constexpr int32_t Low = 1, Normal = 2, High = 3;
constexpr int32_t BankruptcyFactor = -10;    // times the weekly tax income
constexpr int32_t GrowthDivisor = 10;        // a week's growth or shrinking: up to a tenth of the standard
constexpr int32_t PopulationDrift = 50000;
constexpr int32_t HighTaxContentment = 80;   // below 80 + Random(5) a high tax still wins loyalty
constexpr int32_t HighTaxContentmentSpread = 5;
constexpr int32_t RebellionLoyalty = 30;     // below it the system may rebel
constexpr int32_t RebellionHit = 10;
constexpr int32_t RebelFactions = 4;         // factions 1..4 exist throughout a game
constexpr int32_t RebelGovernorPopularity = 20;
constexpr int32_t SeatOfGovernor = 2;
constexpr int32_t CrushedCriminalDays = 360;

bool OwnSystem(int32_t s)
{
    return StarSystems[s][Sys::Exists] > 0 && StarSystems[s][Sys::Owner] == Fac::OwnFaction;
}

// Down by Random(down), up by Random(up), drawn in that order.
int32_t Drift(int32_t down, int32_t up)
{
    const int32_t loss = Random(down);
    return Random(up) - loss;
}

void Shift(int32_t& value, int32_t by)
{
    value = int32_t(std::clamp<int64_t>(int64_t(value) + by, std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<int32_t>::max()));
}

bool DeeplyInDebt(int32_t s)
{
    return int64_t(StarSystems[s][Sys::Treasury]) < int64_t(BankruptcyFactor) * OwnSystemTaxIncome(s);
}

// Shown at once, also during a flight and whatever the war pop-up setting says.
void AnnounceSystemNews(int32_t type, int32_t s, const std::string& headline)
{
    const int32_t item = PushWarNews(type, s, 0, s, headline);
    ShellScreens().FillNewsBox(NewsPicture(), "News!", headline, DescribeNewsItem(item));
    ShellScreens().ShowNewsBox();
}

void GrowOrShrink(int32_t s)
{
    TDataRow& row = StarSystems[s];
    int32_t& people = row[Sys::Population];
    int32_t& loyalty = row[Sys::Loyalty];
    const int32_t standard = GetStandardPopulation(row[Sys::Type]);
    const int32_t step = standard / GrowthDivisor;
    switch (row[Sys::Infrastructure]) {
    case Low:
        if (people > standard / 2) Shift(people, -Random(step));
        Shift(loyalty, Drift(3, 2));
        break;
    case Normal:
        if (people < standard) Shift(people, Random(step));
        Shift(loyalty, Drift(3, 3));
        break;
    case High:
        if (int64_t(people) <= 2 * int64_t(standard)) Shift(people, Random(step));
        Shift(loyalty, Drift(2, 3));
        break;
    default: return;
    }
    Shift(people, Drift(PopulationDrift, PopulationDrift));
}

void FeelTheTaxes(int32_t s)
{
    int32_t& loyalty = StarSystems[s][Sys::Loyalty];
    switch (StarSystems[s][Sys::TaxRate]) {
    case Low: Shift(loyalty, Drift(3, 2)); break;
    case Normal: Shift(loyalty, Drift(3, 3)); break;
    case High:
        if (loyalty < HighTaxContentment + Random(HighTaxContentmentSpread)) Shift(loyalty, Drift(2, 3));
        break;
    default: break;
    }
}

bool RollsForRebellion(int32_t loyalty)
{
    const int32_t range = loyalty <= 0 ? 100 : loyalty <= 10 ? 400 : loyalty <= 20 ? 800 : 2000;
    return Random(range) < RebellionHit;
}

void Rebel(int32_t s)
{
    const int32_t rebels = Random(RebelFactions) + 1;
    StarSystems[s][Sys::Owner] = rebels;
    Locations[s][SeatOfGovernor][Loc::GovernorPopularity] = RebelGovernorPopularity;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (Locations[s][l][Loc::Exists] > 0) Locations[s][l][Loc::Owner] = rebels;
    for (int32_t slot = 1; slot <= LastSpawn; ++slot)
        if (Spawns[s][slot][Spawn::Present] > 0 && Spawns[s][slot][Spawn::Type] == Spawn::OwnFleet)
            Spawns[s][slot][Spawn::Present] = 0;

    bool anyLeft = false;
    for (int32_t t = 1; t <= LastSystem; ++t) anyLeft = anyLeft || StarSystems[t][Sys::Owner] == Fac::OwnFaction;
    if (anyLeft) {
        AnnounceSystemNews(NewsType::DefectionFromOwnFaction, s, "Rebellion in " + SystemName(s));
        return;
    }
    Factions[rebels][Fac::CriminalFlag] = CrushedCriminalDays;
    const std::string headline = FactionLongName(Fac::OwnFaction) + " crushed!";
    Factions[Fac::OwnFaction][Fac::Exists] = 0;
    Player[PlayerF::Faction] = 0;
    PlayEncounterSound();
    AnnounceSystemNews(NewsType::OwnFactionLost, s, headline);
}

void Settle(int32_t s)
{
    TDataRow& row = StarSystems[s];
    const int32_t type = row[Sys::Type];
    const int64_t balance = int64_t(OwnSystemTaxIncome(s)) - GetInfrastructureCost(type, row[Sys::Infrastructure]) -
                            GetProductionCost(type, row[Sys::Production]) - GetDefenseCost(type, row[Sys::DefenceChosen]);
    Shift(row[Sys::Treasury], int32_t(balance));
}

void RunWeek(int32_t s)
{
    TDataRow& row = StarSystems[s];
    if (DeeplyInDebt(s)) {
        Shift(row[Sys::Loyalty], -1);
        if (row[Sys::BankruptcyNewsSent] == 0) {
            row[Sys::BankruptcyNewsSent] = 1;
            AnnounceSystemNews(NewsType::PublicDebt, s, SystemName(s) + " bancrupt.");
        }
    }
    GrowOrShrink(s);
    FeelTheTaxes(s);
    // The grown or shrunk population has its own tax income.
    if (DeeplyInDebt(s)) Shift(row[Sys::Loyalty], -Random(5));
    row[Sys::Loyalty] = std::clamp(row[Sys::Loyalty], 0, 100);
    if (row[Sys::Loyalty] < RebellionLoyalty && RollsForRebellion(row[Sys::Loyalty])) Rebel(s);
    // A rebelling system still settles this last week.
    Settle(s);
}

} // namespace

int32_t OwnSystemTaxIncome(int32_t system)
{
    const TDataRow& row = StarSystems[system];
    return GetTaxIncome(row[Sys::Type], row[Sys::TaxRate], row[Sys::Population]);
}

void UpdateOwnFactionSystems()
{
    for (int32_t s = 1; s <= LastSystem; ++s) {
        if (!OwnSystem(s)) continue;
        TDataRow& row = StarSystems[s];
        Shift(row[Sys::WeeklyDayCounter], 1);
        Shift(row[Sys::DefenceBuildTimer], -1);
        if (row[Sys::DefenceBuildTimer] < 0) {
            row[Sys::DefenceBuildTimer] = 0;
            row[Sys::DefenceBuilt] = row[Sys::DefenceChosen];
        }
        if (row[Sys::WeeklyDayCounter] >= DaysPerWeek) {
            row[Sys::WeeklyDayCounter] = 0;
            RunWeek(s);
        }
    }
}

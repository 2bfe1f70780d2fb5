/*
 * Runs the owned companies through the calendar: UpdateCompanies counts days for each one and on
 * every seventh lets SettleWeek charge costs, use or buy resources, produce and sell. The money
 * moves through the company's own balance, not the player's credits. A balance below
 * CompanyBankruptcyLine stops the whole week before anything is charged, so a frozen company sinks
 * no further.
 */
#include "trade/Companies.h"

#include "shell/MessageBoxService.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "state/GameData_Economy.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>

namespace {

constexpr int32_t DaysPerWeek = 7;
constexpr int32_t BankruptcyLineFactor = -10;  // times the upgrade price at the current level
constexpr int32_t NewsDaysSpread = 30, NewsDaysBase = 20;

void AnnounceBankruptcy(int32_t system, int32_t location)
{
    const int32_t item = PushNewsItem();
    TDataRow& news = NewsItems[item];
    news[News::Present] = 1;
    news[News::Type] = NewsType::Bankruptcy;
    news[News::Subject] = system;
    news[News::Second] = location;
    news[News::Day] = GameDate;
    news[News::DaysLeft] = Random(NewsDaysSpread) + NewsDaysBase;
    news[News::System] = system;
    NewsHeadlines[item] = LocationTexts[system][location][Loc::TextCompanyName] + " bancrupt.";
    // The text is asked for by item number, so the record and its headline are filled in first.
    ShellScreens().FillNewsBox(NewsPicture(), "News!", NewsHeadlines[item],
                               DescribeNewsBankruptcy(SystemNames[system][Sys::TextName], item));
    ShellScreens().ShowNewsBox();
}

// Buys what is missing from the markets of the company's own system, in location order, at the
// price of the company's own location; returns what is still missing.
int32_t BuyInSystem(int32_t system, int32_t location, int32_t good, int32_t missing)
{
    const int32_t price = LocationPrices[system][location][good];
    int32_t& balance = Locations[system][location][Loc::Balance];
    // Goes on until the need is met or the locations run out. Missing 30, with 20 at the first
    // seller and 50 at the next, takes 20 and then 10.
    for (int32_t seller = 1; seller <= LastLocation && missing > 0; ++seller) {
        int32_t& stock = LocationStock[system][seller][good];
        if (Locations[system][seller][Loc::Exists] <= 0 || stock <= 0) continue;
        const int32_t bought = std::min(stock, missing);
        stock -= bought;
        balance = SatSub(balance, SatMul(bought, price));
        missing -= bought;
    }
    return missing;
}

void SettleWeek(int32_t system, int32_t location)
{
    TDataRow& company = Locations[system][location];
    const int32_t kind = company[Loc::Kind];
    const int32_t level = company[Loc::CompanyLevel];
    const int32_t need = GetCompanyResourceNeed(kind, level);
    const int32_t resource = GetCompanyResourceGood(kind);
    const bool buyInSystem = company[Loc::AutoBuySystem] > 0;
    const bool buyGalaxyWide = company[Loc::AutoBuyGalaxy] > 0;
    int32_t cost = GetCompanyWeeklyCost(kind, level);
    // Auto-buying raises the running cost only in a week when the stock falls short: four times
    // for the galaxy, which wins if both are on, one and a half for the system. A cost of 101
    // becomes 404 or 151.
    if (company[Loc::ResourceStock] < need) {
        if (buyGalaxyWide)
            cost = SatMul(cost, 4);
        else if (buyInSystem)
            cost = SatAdd(cost, cost / 2);
    }
    int32_t& balance = company[Loc::Balance];
    if (balance < CompanyBankruptcyLine(system, location)) {
        // The flag stays set until PayCompanyDebts clears the whole debt, so the news is not
        // repeated each week.
        if (company[Loc::BankruptcyNewsSent] != 0) return;
        company[Loc::BankruptcyNewsSent] = 1;
        AnnounceBankruptcy(system, location);
        return;
    }
    balance = SatSub(balance, cost);
    int32_t missing = 0;
    if (company[Loc::ResourceStock] >= need) {
        company[Loc::ResourceStock] -= need;
    } else {
        missing = need - company[Loc::ResourceStock];
        company[Loc::ResourceStock] = 0;
        if (buyGalaxyWide) {
            // Bought resources are used at once and never enter ResourceStock; no market's stock
            // shrinks here.
            balance = SatSub(balance, SatMul(missing, LocationPrices[system][location][resource]));
            missing = 0;
        } else if (buyInSystem) {
            missing = BuyInSystem(system, location, resource, missing);
        }
    }
    // Production is all or nothing: a need of 50 with 30 in stock and no purchase uses up the 30
    // and makes nothing.
    if (missing == 0) SatAddTo(company[Loc::ProductStock], GetCompanyOutput(kind, level));
    if (company[Loc::AutoSell] > 0) {
        const int32_t price = LocationPrices[system][location][GetCompanyProductGood(kind, level)];
        // Products go at half price. The multiplication is done in 64 bits before halving and
        // clamping, so a large stock cannot overflow; 3 units at 25 bring 37.
        SatAddTo(balance, Clamp32(static_cast<int64_t>(price) * company[Loc::ProductStock] / 2));
        company[Loc::ProductStock] = 0;
    }
}

} // namespace

int32_t CompanyBankruptcyLine(int32_t system, int32_t location)
{
    const TDataRow& company = Locations[system][location];
    return SatMul(BankruptcyLineFactor, GetCompanyUpgradePrice(company[Loc::Kind], company[Loc::CompanyLevel]));
}

void UpdateCompanies()
{
    for (int32_t system = 1; system <= LastSystem; ++system)
        for (int32_t location = 1; location <= LastLocation; ++location) {
            TDataRow& row = Locations[system][location];
            if (row[Loc::Exists] <= 0 || row[Loc::PropertyOwned] <= 0 || row[Loc::Kind] <= 0) continue;
            SatAddTo(row[Loc::PropertyDayCounter], 1);
            if (row[Loc::PropertyDayCounter] < DaysPerWeek) continue;
            row[Loc::PropertyDayCounter] = 0;
            SettleWeek(system, location);
        }
}

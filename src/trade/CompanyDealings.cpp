/*
 * Carries out what the player does in person with a company: buying it, moving cargo, settling
 * money, upgrading, renaming and closing. The company meant is always the one where the ship is,
 * so PlayerShip must hold the right system and location before a call. Cargo, money and upgrade
 * requests change the player's and the company's fields directly and hand back a CompanyAnswer
 * with the text to show; an empty answer means nothing was done.
 */
#include "trade/CompanyDealings.h"

#include "shell/MessageBoxService.h"
#include "state/GameData_Economy.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/PlanetServices.h"

#include <algorithm>

namespace {

TDataRow& Company()
{
    return Locations[PlayerShip[Ship::System]][PlayerShip[Ship::Location]];
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

CompanyAnswer CargoMoved(const std::string& topic, const std::string& text)
{
    return {.changed = true, .holdChanged = true, .topic = topic, .text = text};
}

constexpr const char* UpgradeDone[] = {"You upgrade your company to level 2!", "You upgrade your company to level 3!",
                                       "You upgrade your company to level 4.", "You upgrade your company to level 5."};

} // namespace

// The credits are checked only after a yes, so a poor captain also sees the offer. Only a paid
// purchase reaches FoundCompany and returns true.
bool BuyCompanyHere()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    const int32_t planetClass = Locations[system][location][Loc::Kind];
    const int32_t answer =
        ShellScreens().AskWithPicture(CompanyOfferPicture(planetClass), "Buy company?",
                                      "You browse through the local offers and find a company for sale." +
                                          CompanyOfferPhrase(planetClass) + FormatMoney(CompanyPrice) + " credits.",
                                      "Yes", "No");
    if (answer != 1) return false;
    if (Player[PlayerF::Credits] < CompanyPrice) {
        ShellScreens().ShowInformation("Not enough money!",
                                       "Unfortunately you do not have enough money to buy the company.");
        return false;
    }
    Player[PlayerF::Credits] -= CompanyPrice;
    FoundCompany(system, location);
    return true;
}

CompanyAnswer LoadCompanyProducts()
{
    TDataRow& company = Company();
    if (company[Loc::Balance] < 0)
        return {.topic = "Debts!", .text = "You first have to pay the debts before you can load up the goods!"};
    int32_t units = company[Loc::ProductStock];
    if (units <= 0) return {};
    const int32_t space = FreeCargoSpace();
    if (space <= 0) return {.topic = "No cargospace", .text = "You do not have any cargospace left."};
    // Loads what fits: with 40 in stock and 25 free, 25 go aboard and 15 stay.
    units = std::min(units, space);
    const int32_t good = GetCompanyProductGood(company[Loc::Kind], company[Loc::CompanyLevel]);
    SatAddTo(PlayerCargo[good], units);
    company[Loc::ProductStock] -= units;
    return CargoMoved(GoodNames[good], "You load up " + Quoted(std::to_string(units)) + " units of " + GoodNames[good] + ".");
}

// Moves all the cargo of the one good that the company's kind uses, however little a week needs.
CompanyAnswer UnloadCompanyResources()
{
    const int32_t good = GetCompanyResourceGood(Company()[Loc::Kind]);
    const std::string& name = GoodNames[good];
    const int32_t units = PlayerCargo[good];
    if (units <= 0)
        return {.topic = "No " + Quoted(name), .text = "You do not have any " + Quoted(name) + " in your cargobay."};
    PlayerCargo[good] = 0;
    SatAddTo(Company()[Loc::ResourceStock], units);
    return CargoMoved(name, "You unload " + std::to_string(units) + " units of " + Quoted(name) + ".");
}

CompanyAnswer PayCompanyDebts()
{
    int32_t& balance = Company()[Loc::Balance];
    int32_t& credits = Player[PlayerF::Credits];
    if (balance >= 0) return {.topic = "N/A", .text = "You do not have any debts."};
    if (credits <= 0) return {.topic = "N/A", .text = "You do not have any money."};
    // The debt is negated in 64 bits because the lowest int32_t has no positive counterpart.
    // Adding the negative balance subtracts it: 800 credits and a balance of -500 leave 300 and 0.
    if (credits >= -static_cast<int64_t>(balance)) {
        credits = SatAdd(credits, balance);
        balance = 0;
        // Only full payment lets a later bankruptcy make news again. A part payment may lift the
        // balance back over the line, and the weekly turn then resumes with the flag still set.
        Company()[Loc::BankruptcyNewsSent] = 0;
        return {.changed = true, .topic = "Pay debts:", .text = "You pay the company debts."};
    }
    const int32_t paid = credits;
    // The credits are less than the debt here, so the balance stays negative: 200 against -500
    // leave -300.
    balance += paid;
    credits = 0;
    return {.changed = true, .topic = "Pay debts:", .text = "You pay " + FormatMoney(paid) + "$ of the company debts."};
}

CompanyAnswer WithdrawCompanyRevenue()
{
    int32_t& balance = Company()[Loc::Balance];
    if (balance == 0) return {.topic = "Deduct balance", .text = "You do not have any money."};
    if (balance < 0) return {};
    const int32_t amount = balance;
    SatAddTo(Player[PlayerF::Credits], amount);
    balance = 0;
    return {.changed = true,
            .topic = "Deduct balance",
            .text = "You transfer the companies revenue of " + FormatMoney(amount) + "$ to your account."};
}

// The level passed is the one wanted and must be just one above the present, so none can be
// skipped or bought twice. Price and resource stock are both checked before either is taken.
CompanyAnswer UpgradeCompany(int32_t level)
{
    TDataRow& company = Company();
    if (company[Loc::CompanyLevel] != level - 1) return {};
    const int32_t kind = company[Loc::Kind];
    const int32_t price = GetCompanyUpgradePrice(kind, level);
    const int32_t stock = GetCompanyUpgradeStock(kind, level);
    if (Player[PlayerF::Credits] < price) return {.topic = "Upgrade", .text = "You do not have enough money."};
    if (company[Loc::ResourceStock] < stock)
        return {.topic = "Upgrade", .text = "Your company needs to have " + std::to_string(stock) + " units of " +
                                      Quoted(GoodNames[GetCompanyResourceGood(kind)]) + " in stock."};
    Player[PlayerF::Credits] -= price;
    company[Loc::ResourceStock] -= stock;
    company[Loc::CompanyLevel] = level;
    // The table starts at level 2, so level must be 2 to 5.
    return {.changed = true, .topic = "Upgrade", .text = UpgradeDone[level - 2]};
}

bool EndCompanyBusiness()
{
    if (!ShellScreens().AskYesNo("End business?", "Do you really wish to end this business and close the company?"))
        return false;
    // With ownership at 0, UpdateCompanies passes the place over.
    Company()[Loc::PropertyOwned] = 0;
    Company()[Loc::CompanyLevel] = 0;
    return true;
}

// The box number runs from 1 to 3 in the order of the array: 2 switches AutoBuyGalaxy. The boxes
// do not exclude each other; with both buying flags on, SettleWeek buys galaxy-wide.
void SwitchCompanyAutomation(int box)
{
    const int fields[] = {Loc::AutoBuySystem, Loc::AutoBuyGalaxy, Loc::AutoSell};
    int32_t& flag = Company()[fields[box - 1]];
    flag = flag == 0 ? 1 : 0;
}

// A later bankruptcy headline prints this name.
void RenameCompany(const std::string& name)
{
    LocationTexts[PlayerShip[Ship::System]][PlayerShip[Ship::Location]][Loc::TextCompanyName] = name;
}

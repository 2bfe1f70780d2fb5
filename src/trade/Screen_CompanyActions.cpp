// What the buttons of the company screen do.
#include "trade/Screen_Company.h"

#include "audio/SoundService.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Economy.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_Planet.h"
#include "trade/TradeWindowService.h"
#include "travel/TravelRedrawService.h"

#include <algorithm>
#include <string>

namespace {

TDataRow& Company()
{
    return Locations[PlayerShip[Ship::System]][PlayerShip[Ship::Location]];
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

constexpr const char* UpgradeDone[] = {"You upgrade your company to level 2!", "You upgrade your company to level 3!",
                                       "You upgrade your company to level 4.", "You upgrade your company to level 5."};

} // namespace

void TForm31::Button10Click(Control&)
{
    PlayButtonSound();
    const int32_t good = GetCompanyResourceGood(Company()[Loc::Kind]);
    const std::string& name = GoodNames[good];
    const int32_t units = PlayerCargo[good];
    if (units > 0) {
        PlayerCargo[good] = 0;
        SatAddTo(Company()[Loc::ResourceStock], units);
        RefreshCompanyScreen();
        DrawSystemView(0, PlayerShip[Ship::System]);
        ShowInformation(name, "You unload " + std::to_string(units) + " units of " + Quoted(name) + ".");
    } else {
        ShowInformation("No " + Quoted(name), "You do not have any " + Quoted(name) + " in your cargobay.");
    }
    RefreshCompanyScreen();
}

void TForm31::Button9Click(Control&)
{
    PlayButtonSound();
    TDataRow& company = Company();
    if (company[Loc::Balance] < 0) {
        ShowInformation("Debts!", "You first have to pay the debts before you can load up the goods!");
        return;
    }
    int32_t units = company[Loc::ProductStock];
    if (units <= 0) return;
    const int32_t space = FreeCargoSpace();
    if (space <= 0) {
        ShowInformation("No cargospace", "You do not have any cargospace left.");
        return;
    }
    units = std::min(units, space);
    const int32_t good = GetCompanyProductGood(company[Loc::Kind], company[Loc::CompanyLevel]);
    SatAddTo(PlayerCargo[good], units);
    company[Loc::ProductStock] -= units;
    RefreshCompanyScreen();
    DrawSystemView(0, PlayerShip[Ship::System]);
    ShowInformation(GoodNames[good],
                    "You load up " + Quoted(std::to_string(units)) + " units of " + GoodNames[good] + ".");
}

void TForm31::Button1Click(Control&)
{
    int32_t& balance = Company()[Loc::Balance];
    int32_t& credits = Player[PlayerF::Credits];
    if (balance >= 0) {
        ShowInformation("N/A", "You do not have any debts.");
    } else if (credits <= 0) {
        ShowInformation("N/A", "You do not have any money.");
    } else if (credits >= -static_cast<int64_t>(balance)) {
        credits = SatAdd(credits, balance);
        balance = 0;
        Company()[Loc::BankruptcyNewsSent] = 0;
        ShowInformation("Pay debts:", "You pay the company debts.");
    } else {
        const int32_t paid = credits;
        balance += paid;
        credits = 0;
        ShowInformation("Pay debts:", "You pay " + FormatMoney(paid) + "$ of the company debts.");
    }
    RefreshCompanyScreen();
}

void TForm31::Button2Click(Control&)
{
    int32_t& balance = Company()[Loc::Balance];
    if (balance == 0) {
        ShowInformation("Deduct balance", "You do not have any money.");
    } else if (balance > 0) {
        const int32_t amount = balance;
        SatAddTo(Player[PlayerF::Credits], amount);
        balance = 0;
        ShowInformation("Deduct balance",
                        "You transfer the companies revenue of " + FormatMoney(amount) + "$ to your account.");
    }
    RefreshCompanyScreen();
}

void TForm31::UpgradeClick(int32_t level)
{
    TDataRow& company = Company();
    if (company[Loc::CompanyLevel] != level - 1) return;
    const int32_t kind = company[Loc::Kind];
    const int32_t price = GetCompanyUpgradePrice(kind, level);
    const int32_t stock = GetCompanyUpgradeStock(kind, level);
    if (Player[PlayerF::Credits] < price) {
        ShowInformation("Upgrade", "You do not have enough money.");
        return;
    }
    if (company[Loc::ResourceStock] < stock) {
        ShowInformation("Upgrade", "Your company needs to have " + std::to_string(stock) + " units of " +
                                       Quoted(GoodNames[GetCompanyResourceGood(kind)]) + " in stock.");
        return;
    }
    Player[PlayerF::Credits] -= price;
    company[Loc::ResourceStock] -= stock;
    company[Loc::CompanyLevel] = level;
    RefreshCompanyScreen();
    ShowInformation("Upgrade", UpgradeDone[level - 2]);
}

void TForm31::Button4Click(Control&)
{
    if (!AskYesNo("End business?", "Do you really wish to end this business and close the company?")) return;
    Company()[Loc::PropertyOwned] = 0;
    Company()[Loc::CompanyLevel] = 0;
    RefreshPlanetScreen();
    Close();
}

void TForm31::Button6Click(Control&)
{
    PlayButtonSound();
    Close();
}

void TForm31::TickboxMouseDown(int box)
{
    const int fields[] = {Loc::AutoBuySystem, Loc::AutoBuyGalaxy, Loc::AutoSell};
    int32_t& flag = Company()[fields[box - 1]];
    flag = flag == 0 ? 1 : 0;
    PlayButtonSound();
    ShowTickboxes();
}

void TForm31::Edit1Change(Control&)
{
    LocationTexts[PlayerShip[Ship::System]][PlayerShip[Ship::Location]][Loc::TextCompanyName] = Edit1->Text();
    Label1->SetCaption(Edit1->Text());
    GetCompanyDescription();
}

// The trade window that made way for the company comes back.
void TForm31::FormActivate()
{
    BringBackTradeWindowSetAside();
}

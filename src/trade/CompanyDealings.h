// What the player does with his company on the planet where the ship lies: buying one, moving
// goods between it and the hold, its debts and revenue, its upgrades, automation and name, and
// closing it down. The company screen (trade/Screen_Company.h) and the planet screen call these
// for their buttons; the weekly turn is in trade/Companies.h.
#pragma once

#include <cstdint>
#include <string>

// What the company screen shows after a request: whether the company's figures changed, whether
// goods moved between the company and the hold (which the travel screen's system view shows), and
// the box, none when the topic is empty.
struct CompanyAnswer {
    bool changed = false;
    bool holdChanged = false;
    std::string topic;
    std::string text;
};

// The offer of a company for sale at the ship's place, a question with the planet's picture; on
// "Yes" the player pays for it and founds it. True when the company was bought.
bool BuyCompanyHere();

// "Load": as many units of the product as the hold takes, refused while the company has debts.
CompanyAnswer LoadCompanyProducts();
// "Unload": every unit of the company's resource good aboard into its stock.
CompanyAnswer UnloadCompanyResources();
// "Pay debts": all of them, or as much as the credits pay.
CompanyAnswer PayCompanyDebts();
// "Withdraw $": the company's whole positive balance to the player.
CompanyAnswer WithdrawCompanyRevenue();
// Upgrade to `level` 2..5 from the level below it (else nothing), paid in credits and in stock of
// the resource good.
CompanyAnswer UpgradeCompany(int32_t level);
// "End business": after the player agrees, the company is gone. True when it was closed.
bool EndCompanyBusiness();
// Switches automation 1 in-system purchase, 2 galaxy-wide purchase, 3 sale on or off.
void SwitchCompanyAutomation(int box);
// The name the player typed.
void RenameCompany(const std::string& name);

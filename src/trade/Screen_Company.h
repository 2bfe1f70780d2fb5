// The player's company on a planet: its figures and description, and the buttons for loading and
// unloading goods, paying its debts and taking its revenue, its upgrades, automation and name, and
// closing it down, which the company's rules do (trade/CompanyDealings.h).
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>
#include <string>

struct CompanyAnswer;
class Control;
class Edit;
class Image;
class Label;
class Panel;

// The lit button: 1..4 the upgrades to levels 2..5, 5 pay debts, 6 withdraw, 7 end business,
// 8 close, 9 load, 10 unload; 0 none.
extern int32_t CompanyHoverState;

class TForm31 : public Form {
public:
    TForm31();
    Label* Label1;   // the company's name
    Label* Label3;   // its description
    Label* Label32;  // kind and level
    Label* Label39;  // the location
    Label* Label37;  // output
    Label* Label41;  // resource need
    Label* Label43;  // product stock
    Label* Label44;  // resource stock
    Label* Label50;  // weekly costs
    Label* Label34;  // "Balance:" or "Debts:"
    Label* Label35;  // the balance
    Label* UpgradePrices[4];  // Label20, Label6, Label8, Label10: levels 2..5
    Image* Image1;
    Image* LevelPictures[4];  // Interface3Picture .. Interface6Picture
    Image* Tickboxes[3];
    Edit* Edit1;
    Panel* UpgradePanel;
    Panel* BalancePanel;  // holds the balance's words on the window's ground
    Label* Label2;   // the upgrade panel's title
    Label* Label13;  // what the upgrade changes
    Label* Label11;  // the stock it needs
    Label* Label12;  // its price

    // The upgrade panel covers the balance's strip only in part: the strip steps aside while it is up.
    void ShowUpgradePanel(bool shown);
    void Button1Click(Control&);   // pay debts
    void Button2Click(Control&);   // withdraw
    void Button4Click(Control&);   // end business
    void Button6Click(Control&);   // close
    void Button9Click(Control&);   // load
    void Button10Click(Control&);  // unload
    // Upgrade to `level` 2..5.
    void UpgradeClick(int32_t level);
    // Switches automation 1 in-system purchase, 2 galaxy-wide purchase, 3 sale.
    void TickboxMouseDown(int box);
    void Edit1Change(Control&);
    void FormActivate();
    // Loads the three tick pictures as the automation stands.
    void ShowTickboxes();

private:
    HoverPictures hover_{CompanyHoverState};

    void AddFigures();
    void AddAutomation();
    void AddUpgrades();
    void AddButtons();
    // Shows the figures the answer changed (the hold on the travel screen too), then its box.
    void Tell(const CompanyAnswer& answer);
    void ShowBox(const CompanyAnswer& answer);
};

// Fills the screen for the company on the location where the ship is.
void RefreshCompanyScreen();
// Writes the company's description into Label3.
void GetCompanyDescription();
// Fills and places the upgrade panel for the target level 2..5.
void ShowCompanyUpgrade(int32_t level);
// The picture of level 2..5 of a company of the location kind, greyed until the company reaches it.
std::string CompanyLevelPicture(int32_t kind, int32_t shown, bool reached);

// Created once at start-up.
extern TForm31* Form31;

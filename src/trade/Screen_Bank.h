// The planet's bank screen: its offers, the running loan and the bonds, and the buttons that ask
// the bank's rules (trade/Bank.h) for a loan, its repayment or war bonds.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>

struct BankAnswer;
class Control;
class Label;
class Panel;

// The lit button: 1 large loan or repay, 2 small loan, 3 leave, 4 buy war bonds, 5 sell them; 0 none.
extern int32_t BankHoverState;

class TForm32 : public Form {
public:
    TForm32();
    Label* Label7;   // the player's credits
    Label* Label8;   // "Small loan:" or "Your loan:"
    Label* Label5;   // the small offer
    Label* Label2;   // the large offer
    Label* Label4;   // the caption of the large-loan or repay button
    Panel* CurrentLoan_Panel;
    Label* Label17;  // what is owed
    Label* Label20;  // the days left to pay back
    Label* Label21;  // the early-repayment offer
    Label* Label14;  // the bonds' value
    Label* Label15;  // their effect on the war
    Label* Label19;  // when they may be sold
    Label* Label6;   // the bond offer

    void SpeedButton2Click(Control&);  // small loan
    void SpeedButton4Click(Control&);  // large loan or repayment
    void SpeedButton9Click(Control&);  // buy war bonds
    void SpeedButton5Click(Control&);  // sell war bonds
    void SpeedButton3Click(Control&);  // leave

private:
    HoverPictures hover_{BankHoverState};

    void AddOffers();
    void AddButtons();
    // Shows the figures the bank's answer changed, then the answer.
    void Tell(const BankAnswer& answer);
};

// Fills the bank for the player as things stand.
void RefreshBankScreen();

// Created once at start-up.
extern TForm32* Form32;

// The management of one star system of the own faction, shown modally for ManagedSystem: the
// faction with its capital and its number of systems, the system's people, loyalty and levels, its
// weekly income and costs and its treasury; the switches of tax rate, infrastructure, production
// and defence, the payment of debts and the way to the system's fleet command.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>

class Control;
class Label;

// The lit button 1..8 (tax rate, infrastructure, production, defence, debts, diplomacy, fleet
// command, close); 0 none.
extern int32_t SystemManagementHoverState;

class TForm45 : public Form {
public:
    TForm45();
    Label* Label61;  // the faction
    Label* Label29;  // its capital
    Label* Label31;  // the systems it controls
    Label* Label27;  // the system
    Label* Label13;  // its type
    Label* Label18;  // population
    Label* Label9;   // loyalty
    Label* Label20;  // infrastructure level
    Label* Label22;  // production level
    Label* Label24;  // defence in place, and the one being built
    Label* Label11;  // weekly tax income
    Label* Label16;  // tax rate
    Label* Label14;  // weekly costs of infrastructure,
    Label* Label5;   // production
    Label* Label7;   // and defence
    Label* Label35;  // balance or debts of the treasury

    void Button2Click(Control&);   // tax rate
    void Button4Click(Control&);   // infrastructure
    void Button5Click(Control&);   // production
    void Button6Click(Control&);   // defence
    void Button1Click(Control&);   // pay debts
    void Button3Click(Control&);   // diplomacy, not offered
    void Button11Click(Control&);  // fleet command
    void Button13Click(Control&);  // "Close", with its click; the close box closes without a sound

private:
    HoverPictures hover_{SystemManagementHoverState};

    void AddFigures();
    void AddButtons();
    // A switch or the payment, then the figures afresh.
    void Decide(void (*decision)());
};

// Fills every label from the state of ManagedSystem and the player's faction.
void RefreshSystemManagement();

// Created once at start-up.
extern TForm45* Form45;

// The pirate outpost at a hideout: its offer or, once the captain owns it, its code name, weekly
// costs and debts; the pirates' four paid activities with their prices or the days they still run;
// and what every visitor may do: explore, hide, hire pirates, trade contraband, attack the outpost
// or leave, which passes the day. It has no close box: only its own buttons close it.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "ships/PirateOutpost.h"

#include <array>
#include <cstdint>
#include <string>

class Edit;
class Image;
class Label;

// The lit button, 0 none, 1..12 in the order "Pay debts", "Buy hideout", "Explore", "Hide",
// "Hire pirates", "Trade contraband", "Attack && Plunder", "Leave outpost" and the four "Bribe".
extern int32_t PirateOutpostHoverState;

class TForm41 : public Form {
public:
    TForm41();
    ~TForm41() override;

    Label* Label1;  // the code name as the title
    Edit* Edit1;    // the code name, for the owner to change
    Label* Label3;  // the system
    Label* Label16; // weekly costs
    Label* Label12; // debts
    Label* Label8;  // greeting or offer
    Label* Label5;
    Label* Label15;
    Label* Label13; // the purchase price
    Label* Label17; // "(TM)"
    Label* Label18; // "Pay debts"
    Label* Label19; // "Buy hideout"

    // The activity rows, [1..4] top to bottom.
    std::array<Image*, OutpostActivityCount + 1> ActionPic{};
    std::array<Label*, OutpostActivityCount + 1> PriceLabel{};  // Label21, Label23, Label26, Label28
    std::array<Label*, OutpostActivityCount + 1> BribeLabel{};  // Label36 .. Label39

    void Button11Click(Control&);  // pay debts
    void Button12Click(Control&);  // buy
    void Button1Click(Control&);   // explore
    void Button3Click(Control&);   // hide
    void Button4Click(Control&);   // hire pirates
    void Button5Click(Control&);   // trade contraband
    void Button9Click(Control&);   // attack
    void Button2Click(Control&);   // leave
    void Button6Click(Control&);   // piracy
    void Button7Click(Control&);   // blackmailing
    void Button8Click(Control&);   // drosking
    void Button10Click(Control&);  // supressing
    void Edit1Change(Control&);

private:
    HoverPictures hover_{PirateOutpostHoverState};

    void AddOutpostFacts();
    void AddActivityRows();
    void AddButtons();
    void FormActivate();
};

// Created once at start-up.
extern TForm41* Form41;

// The picture of an activity's row: greyed while the activity can be bought, plain while it runs.
std::string OutpostActivityPicture(OutpostActivity activity, bool running);

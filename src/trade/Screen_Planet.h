// The planet screen of the location where the ship has landed: the planet's picture and
// description, its services (governor, bank, shipyard, equipment dealer, spaceport bar and the
// player's company), exploring it, and "Back to space", which passes the day. Only its own
// buttons close it.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"
#include "state/Variables.h"
#include "trade/TradeScreensService.h"

#include <cstdint>

class Image;
class Label;

// The button shown lit (1 governor .. 8 "Back to space"); 0 none.
extern int32_t PlanetHoverState;

class TForm6 : public Form {
public:
    TForm6();

    Image* Image1;   // the planet's city, or the planet itself
    Label* Label7;   // the planet's name
    Label* Label31;  // its description
    Label* Label18;  // its faction
    Label* Label1;   // its class
    Label* Label5;   // "Visit spaceport bar"
    Label* Label8;   // "Buy a company" or "Manage your company"
    TutorialPanel Tutorial;  // the tutorial's instruction while it leads the player through the planet

    void Interface3Click(Control&);    // governor
    void SpeedButton2Click(Control&);  // bank
    void SpeedButton3Click(Control&);  // shipyard
    void SpeedButton4Click(Control&);  // equipment
    void SpeedButton5Click(Control&);  // bar
    void Label8Click(Control&);        // company
    void Interface11Click(Control&);   // explore
    void Interface12Click(Control&);   // back to space

private:
    HoverPictures hover_{PlanetHoverState};
    CloseLock closeLock_{*this, PlanetCloseAllowed, CloseLock::AfterClose::Shut};

    void AddButtons();
    void FormActivate();
    void OfferCompany();
};

// Created once at start-up.
extern TForm6* Form6;

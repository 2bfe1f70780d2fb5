// The campaign (siege) screen. Its least form: the siege it is about, and the two labels where the
// daily siege resolution writes the attacker's and the defender's strength while the player's
// ship is in the system; its title bar closes it.
#pragma once

#include "platform/Form.h"

class Label;

class TForm25 : public Form {
public:
    TForm25();
    Label* Label1;   // the system and the two sides
    Label* Label8;   // attacker's strength of the day
    Label* Label9;   // defender's strength of the day
};

extern TForm25* Form25;

// Fills the screen for the siege of the ship's system.
void RefreshCampaignScreen();

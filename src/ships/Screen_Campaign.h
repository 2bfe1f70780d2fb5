// The campaign (siege) screen. Its least form: the two labels where the daily siege resolution
// writes the attacker's and the defender's strength while the player's ship is in the system.
#pragma once

#include "platform/Form.h"

class Label;

class TForm25 : public Form {
public:
    TForm25();
    Label* Label8;   // attacker's strength of the day
    Label* Label9;   // defender's strength of the day
};

extern TForm25* Form25;

// The player's company on a planet. Its least form so far: the company's name and balance and the
// way back to the planet; its management comes with the company's own work.
#pragma once

#include "platform/Form.h"

class Label;

class TForm31 : public Form {
public:
    TForm31();
    Label* Label1;  // the company's name
    Label* Label2;  // its balance
};

// Fills the screen for the company on the location where the ship is.
void RefreshCompanyScreen();

// Created once at start-up.
extern TForm31* Form31;

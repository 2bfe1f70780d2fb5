// The planet's bank. Its least form so far: the heading and the way back to the planet; its loans
// and war bonds come with the bank's own work.
#pragma once

#include "platform/Form.h"

class TForm32 : public Form {
public:
    TForm32();
};

// Fills the bank for the planet where the ship is.
void RefreshBankScreen();

// Created once at start-up.
extern TForm32* Form32;

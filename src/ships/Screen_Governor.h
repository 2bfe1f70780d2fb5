// The governor of the system, met at his seat. Its least form so far: who he is and the way back
// to the planet; the conversations come with the governor's own work.
#pragma once

#include "platform/Form.h"

class Label;

class TForm12 : public Form {
public:
    TForm12();
    Label* Label1;  // the governor's seat
};

// Fills the screen for the governor of the ship's system.
void RefreshGovernorScreen();

// Created once at start-up.
extern TForm12* Form12;

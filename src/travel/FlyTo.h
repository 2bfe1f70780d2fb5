// The flight window: visible while a flight runs, one game day per tick of its day timer. Only what
// the world rules touch of it so far: the timer with the days still to fly, and its close lock.
#pragma once

#include "platform/Form.h"

class TForm4 : public Form {
public:
    TForm4();

    // The day timer (50 ms a day); its Tag holds the days still to fly.
    Timer* Timer1;
};

// Created once at start-up.
extern TForm4* Form4;

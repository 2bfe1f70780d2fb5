// The flight window: visible while a flight runs, one game day per tick of its day timer. Only what
// the world rules touch of it so far: the timer with the days still to fly, and its close lock.
#pragma once

#include "platform/Form.h"
#include "shell/CloseLock.h"

class TForm4 : public Form {
public:
    TForm4();

    // The day timer (50 ms a day); its Tag holds the days still to fly.
    Timer* Timer1;

private:
    // Only the program ends a flight: the close box is refused until it opens the lock.
    CloseLock closeLock_;
};

// Created once at start-up.
extern TForm4* Form4;

// The flight window: shown modally while a flight runs, one game day of the whole galaxy per tick
// of its day timer. The player cannot abort a flight: the window closes itself on arrival, at the
// end of the game, or when a lost fight costs a life.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"

class Image;
class Label;

class TForm4 : public Form {
public:
    TForm4();

    Image* Image1;   // the ship's scene
    Label* Label7;   // "Travelling..."
    Label* Label2;   // the days left
    Label* Label1;   // "days left..."
    // The day timer (50 ms a day); its Tag holds the days still to fly.
    Timer* Timer1;

    // One game day: the day step, the day's hostile encounter and patrol scan, then the count;
    // the arrival when the days have run out.
    void Timer1Timer(Timer&);

    // Shows the days left, a blank before a single digit.
    void ShowDaysLeft();

private:
    CloseLock closeLock_;
};

// Created once at start-up.
extern TForm4* Form4;

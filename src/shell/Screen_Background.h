// The background window: the whole desktop under every screen, and the owner of the music timer.
// Its first activation is the whole run of the program: start-up, the start menu, shut-down.
#pragma once

#include "platform/Form.h"

class Image;
class Timer;

class TFbackground : public Form {
public:
    TFbackground();

    Timer* Timer1;  // the music timer, enabled by start-up once the settings are read

    void FormActivate();

private:
    bool started_ = false;
};

extern TFbackground* Fbackground;

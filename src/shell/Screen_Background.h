// The background window: the whole desktop under every screen, and the owner of the music timer.
// Its first activation is the whole run of the program: start-up, the start menu, shut-down.
#pragma once

#include "platform/Form.h"

class Timer;

class TFbackground : public Form {
public:
    // Its making starts the game's sound, and its end silences it.
    TFbackground();
    ~TFbackground() override;

    Timer* Timer1;  // the music timer, enabled by start-up once the settings are read

    void FormActivate();
    // Makes the window's sky the picture of space drawn nearest the desktop's shape, so it is never
    // shown squashed; called whenever the desktop takes a new size.
    void FillDesktop();

private:
    bool started_ = false;
};

extern TFbackground* Fbackground;

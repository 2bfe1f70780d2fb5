// A fixture for the travel screen's tests: the shell's fixture, a recorder that answers the boxes
// the script leaves waiting, and start-up on a desktop of a chosen size.
#pragma once

#include "headless/BoxRecorder.h"
#include "shell/ShellTestSupport.h"

class TForm2;

class TravelScreenTest : public ShellTest {
protected:
    BoxRecorder boxes{script};

    // Start-up on a screen of this size; the travel screen of the layout it chooses.
    TForm2& StartOn(int width, int height);
};

// A running game for the cheat screen tests: the test galaxy, the screens of the start-up, sound
// off, message boxes answered and recorded, and every ability choice of the skill screen counted
// and closed at once.
#pragma once

#include "headless/BoxRecorder.h"
#include "shell/ShellTestSupport.h"

class CheatScreenTest : public ShellTest {
protected:
    BoxRecorder boxes{script};
    int abilityChoices = 0;

    void SetUp() override;
    void TearDown() override;

    // Opens the screen as the hidden corners do and plays the script, which must close it.
    void PlayCheatScreen();
    // Shows the screen without a modal loop of its own and plays the script, so that a box it
    // opens meets an empty script and the box recorder answers it.
    void PlayWithCheatScreenShown();
};

// A fixture for the tutorial played through the real screens from the start menu, as a player
// follows it: the career fixture's queue of player steps, held back while the enemy of a combat
// acts, and steps that click the point of the desktop where the tutorial's blinking marker points,
// so that the window system's own hit test picks the control.
#pragma once

#include "careers/CareerPlay.h"
#include "headless/HeadlessCombat.h"

#include <cstdint>
#include <string>

class Image;

class TutorialPlay : public CareerPlay {
public:
    TutorialPlay& ClickMarker();
    TutorialPlay& DoubleClickMarker();
    // Checks the step the tutorial shows, naming what the last marker pointed at when it is wrong.
    TutorialPlay& ExpectStep(int32_t step);
    // The combat on screen played to its end: the guns while they are affordable, else the end of
    // the turn.
    TutorialPlay& FightToTheEnd();

protected:
    void SetUp() override;

private:
    std::string lastAim_;  // the form and control under the last marker's tip
    bool fighting_ = false;
    BarButtonPresser gunner_;

    // The marker's tip, after noting what lies there.
    Point AimAtMarker();
    // One press of the free fight; false when no combat waits for the player.
    bool FightOn(ScriptedEventSource& script);
};

// The one click marker that the tutorial shows (blinks) on the screens in use; fails the test when
// there is none or more than one.
Image& ShownClickMarker();

// The info window, a movable stay-on-top window beside the travel screen that describes the
// selected target or the background story (ShowTargetDescription fills it), and the galaxy map's
// selected system while the galaxy system window is closed. Its controls are Label45 (title),
// Image2 (picture), Label47 (name), Label46 (faction, or the story so far), Label48 (class, or
// what comes next), Label52 (description, or the story text) and the "Close" button with Label36.
#pragma once

#include "trade/Screen_DescriptionWindow.h"

// 1 while the window's "Close" button is lit.
extern int32_t InfoWindowHoverState;

class TForm35 : public DescriptionWindow {
public:
    TForm35();

    void Label36Click();  // "Close"
    // Runs for "Close", the close box and the travel screen's closing.
    void FormClose();

protected:
    void CloseButtonClick() override { Label36Click(); }
};

// Created once at start-up.
extern TForm35* Form35;

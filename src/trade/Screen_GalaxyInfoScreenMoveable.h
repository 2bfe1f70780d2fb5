// The galaxy system window, a movable stay-on-top window that describes the system selected on
// the galaxy map (ShowSystemInfo), and the travel screen's target while the info window is closed.
// Its controls are Label1 (title, always "Target description:"), Image5 (picture), Label47 (name),
// Label2 (faction), Label48 (class), Label52 (description) and the "Close" button with Label8.
#pragma once

#include "trade/Screen_DescriptionWindow.h"

// 1 while the window's "Close" button is lit.
extern int32_t SystemWindowHoverState;

class TForm37 : public DescriptionWindow {
public:
    TForm37();

    void Label8Click();  // "Close"
    void FormClose();    // the close box, or a close by the program: no button sound

protected:
    void CloseButtonClick() override { Label8Click(); }
};

// Created once at start-up.
extern TForm37* Form37;

// The spaceport bar: a drink and what it brings, crew hiring, retiring, and the way back to the
// planet. The planet screen chooses the bar's picture.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>

class Image;

// The button shown lit (1 "Order a drink", 2 "Hire crewmen", 3 "Retire", 4 "Close"); 0 none.
extern int32_t BarHoverState;

class TForm20 : public Form {
public:
    TForm20();
    Image* Interface3;  // the bar

    void Interface4Click(Control&);    // "Order a drink", also its caption Label2
    void SpeedButton1Click(Control&);  // "Hire crewmen": the picture Interface5 and its caption Label1
    void Interface6Click(Control&);    // "Retire", also its caption Label3
    void SpeedButton4Click(Control&);  // "Close": the picture Interface7 and its caption Label4

private:
    HoverPictures hover_{BarHoverState};
};

// Created once at start-up.
extern TForm20* Form20;

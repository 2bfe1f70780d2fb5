// The governor of the system, met at his seat: his portrait, the captain's popularity with him,
// his greeting, and the talk, the bribe (or the own faction's system management), the amnesty
// and the visit to the family.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "ships/ShipScreensService.h"

#include <cstdint>

class Control;
class Image;
class Label;

// The lit action: 0 none, 1 talk, 2 bribe, 3 amnesty, 4 family, 5 back. Kept between openings.
extern int32_t GovernorHoverState;

class TForm12 : public Form {
public:
    TForm12();
    Image* Image1;  // the governor's portrait
    Label* Label3;  // popularity
    Label* Label1;  // the greeting
    Label* Label5;  // bribe or system management
    Label* Label6;  // amnesty
    Label* Label8;  // family visit

    void Interface5Click(Control& sender);
    void SpeedButton1Click(Control& sender);
    void Interface7Click(Control& sender);
    void Interface8Click(Control& sender);
    void Interface10Click(Control& sender);

private:
    HoverPictures hover_{GovernorHoverState};
    void AddActions();
};

// Created once at start-up.
extern TForm12* Form12;

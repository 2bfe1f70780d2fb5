// The own faction's fleet command, shown modally for the star system named by ManagedSystem: the
// commander's status report, the upgrade of the fleet and the order to attack a neighbouring
// system. Only "Close" ends it, and leaving it passes a day.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>

class Control;
class Image;
class Label;

// The lit button 1..4 (report, upgrade, attack, close); 0 none.
extern int32_t FleetCommandHoverState;

class TForm44 : public Form {
public:
    TForm44();
    Image* Image1;       // the fleet's commander
    Label* SystemLabel;  // the system whose fleet is commanded

    void Interface4Click(Control&);    // status report
    void SpeedButton1Click(Control&);  // upgrade
    void Interface6Click(Control&);    // attack order
    void SpeedButton4Click(Control&);  // close

private:
    HoverPictures hover_{FleetCommandHoverState};

    void AddButtons();
};

// Created once at start-up.
extern TForm44* Form44;

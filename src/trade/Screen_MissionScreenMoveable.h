// The mission status window: a movable stay-on-top window that shows the active mission (its kind,
// briefing, resistance or goods, place and reward) and lets the player cancel it. The missions
// icon of the travel screen shows and hides it; RefreshMissionStatusWindow fills it.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>

class Label;
class Panel;

// The button shown lit: 1 "Cancel mission", 2 "Close"; 0 none.
extern int32_t MissionStatusHoverState;

class TForm40 : public Form {
public:
    TForm40();

    Panel* MissionPanel;
    Label* Label11;  // the kind
    Label* Label18;  // the briefing
    Label* Label4;   // resistance or goods
    Label* Label14;  // where to go
    Label* Label19;  // the reward

    void Popup_Mission_Interface6Click(Control&);  // cancel the mission
    void Popup_Mission_Interface7Click(Control&);  // close

private:
    HoverPictures hover_{MissionStatusHoverState};

    void FormClose();
};

// Created once at start-up.
extern TForm40* Form40;

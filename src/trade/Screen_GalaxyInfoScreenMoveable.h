// The galaxy system window, a movable stay-on-top window that describes the system selected on
// the galaxy map, and the travel screen's target while the info window is closed. Its controls
// are Label1 (title, always "Target description:"), Image5 (picture), Label47 (name), Label2
// (faction), Label48 (class) and Label52 (description). So far its contents; its filling from the
// map, its close button and its opening come with the galaxy map.
#pragma once

#include "trade/DescriptionWindow.h"

class TForm37 : public DescriptionWindow {
public:
    TForm37();
};

// Created once at start-up.
extern TForm37* Form37;

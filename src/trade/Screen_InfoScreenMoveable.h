// The info window, a movable stay-on-top window beside the travel screen that describes the
// selected target or the background story (ShowTargetDescription fills it). Its controls are
// Label45 (title), Image2 (picture), Label47 (name), Label46 (faction, or the story so far),
// Label48 (class, or what comes next) and Label52 (description, or the story text). So far its
// contents; its close button and its opening come with the galaxy map.
#pragma once

#include "trade/DescriptionWindow.h"

class TForm35 : public DescriptionWindow {
public:
    TForm35();
};

// Created once at start-up.
extern TForm35* Form35;

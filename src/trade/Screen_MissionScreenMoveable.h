// The movable mission status window, a stay-on-top window beside the travel screen. Only its
// showing and hiding so far; its contents come with the mission screens.
#pragma once

#include "platform/Form.h"

class TForm40 : public Form {
public:
    TForm40();
};

// Created once at start-up.
extern TForm40* Form40;

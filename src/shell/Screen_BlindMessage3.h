// The text-only box of the mode for the visually impaired, shown by the combat screen's message
// timers. Unlike FMessage3 it has no area that takes the highlight away.
#pragma once

#include "shell/Screen_Message3.h"

class TFBlindMessage3 : public InformationBoxForm {
public:
    TFBlindMessage3();
};

extern TFBlindMessage3* FBlindMessage3;

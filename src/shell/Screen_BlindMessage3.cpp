/*
 * Builds its box on the shared information box form, with its own close flag.
 */
#include "shell/Screen_BlindMessage3.h"

#include "state/Variables.h"

TFBlindMessage3* FBlindMessage3 = nullptr;

TFBlindMessage3::TFBlindMessage3() : InformationBoxForm("FBlindMessage3", 305, 236, BlindMessage3CloseAllowed)
{
    AddContinueButton();
}

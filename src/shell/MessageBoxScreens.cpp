/*
 * Holds the answers of the question boxes and creates the message box forms once: FMessage1,
 * assigned first, marks that as done, so later calls return at once.
 */
#include "shell/MessageBoxScreens.h"

int32_t Message2Answer = 0;
int32_t Message4Answer = 0;
int32_t Message10Answer = 0;

void CreateMessageBoxes()
{
    if (FMessage1) return;
    FMessage1 = new TFMessage1;
    FMessage2 = new TFMessage2;
    FMessage3 = new TFMessage3;
    FBlindMessage3 = new TFBlindMessage3;
    FMessage4 = new TFMessage4;
    FMessage5 = new TFMessage5;
    FMessage6 = new TFMessage6;
    FMessage7 = new TFMessage7;
    FMessage8 = new TFMessage8;
    FMessage10 = new TFMessage10;
}

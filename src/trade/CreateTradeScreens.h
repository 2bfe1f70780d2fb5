// Creates the trade subsystem's screens at start-up.
#pragma once

// The mission status window and the trade window; later calls change nothing.
void CreateTradeScreens();

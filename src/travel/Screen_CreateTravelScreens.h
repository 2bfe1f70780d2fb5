// Creates the travel subsystem's screens at start-up.
#pragma once

// The travel screen of both layouts and the flight window, and the hooks through which the rules
// reach them; later calls change nothing.
void CreateTravelScreens();

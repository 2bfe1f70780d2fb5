// Creates the crew subsystem's screens at start-up.
#pragma once

// The high scores, the choice of a new ability and the promotion screen; later calls change
// nothing.
void CreateCrewScreens();

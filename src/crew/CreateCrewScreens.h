// Creates the crew subsystem's screens at start-up.
#pragma once

// The high scores, the skill tree, the promotion and the personal status screens; later calls change
// nothing.
void CreateCrewScreens();

// Creates the crew subsystem's screens at start-up.
#pragma once

// The high scores, the skill tree, the promotion, the personal status, the ship data and the crew
// hiring screens; later calls change nothing.
void CreateCrewScreens();

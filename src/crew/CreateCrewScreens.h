// Creates the crew subsystem's screens at start-up.
#pragma once

// The high scores, the skill tree, the promotion, the personal status and the ship data screens;
// later calls change nothing.
void CreateCrewScreens();

// A new game after the new-captain screens: its set-up, then what opens it once the player has read
// its introduction. The start menu shows the screens in between and runs the game.
#pragma once

#include "state/DataFiles.h"

// The set-up of the campaign (simulation/NewGameSetup.h) and, when there is a game, the ship's
// system drawn. Without one the status says why, for the box that ends the attempt.
DataFileStatus SetUpNewGame();

// What follows the introduction of a game that was set up: the notice of a story that could not be
// read, the first step on the travel screen of a tutorial still running, and the first step of the
// captain's background story.
void OpenNewGame(const DataFileStatus& setup, bool tutorial);

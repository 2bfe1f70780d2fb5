// Saving and loading as the player asks for them: the file dialogs around the saved-game file of
// state/SaveGame.h, with their messages.
#pragma once

// Asks for a file in the user's folder (creating it) and saves there. Errors are shown in the
// information box with the system's text; success shows nothing.
void SaveGame();

// Asks for a saved game in the user's folder and loads it, re-reads the data files a saved game
// leaves out (also when the file was refused) and reports the outcome, with the reason a file was
// refused, and any data file that could not be read. True only when a file was loaded. The common
// combat skills every captain has are set on every return after the user's folder was found, also
// after a cancel or a refused file.
bool LoadGame();

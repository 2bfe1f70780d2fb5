// The player's first minutes played by the game itself in its real window, for the test that looks
// at them under a real X server. The walk starts the tutorial from the start menu, makes a trader
// who follows a background story, follows the tutorial's blinking markers through the first trade
// and mission to the end of its combat and the boxes of its reward, switching to full screen and back
// in the combat and on the travel screen (F11, then Alt+Enter), leaves the game for the start menu
// by the options panel, opens the credits and comes back from them, and quits, every click and key
// sent through the window as the player's own. It keeps a picture of the window at each new screen
// or step (NN.bmp) and the records of windowwalk/WalkRecords.h in its folder.
#pragma once

#include <filesystem>

// Readies the walk, which begins once the screens exist and the game's loop first waits for the player.
void StartWindowWalk(const std::filesystem::path& folder);

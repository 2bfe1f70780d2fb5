// Connects saving and loading to the game's screens: the open and save dialogs, the information
// box, and the timers that must rest while a dialog runs its own loop.
#pragma once

void InstallSaveGameScreens();

// Program start-up and shut-down.
#pragma once

#include <cstdint>
#include <memory>

class Display;

// The program: checks the data folder, opens the window, creates every screen, runs the message
// loop until the start menu has closed. Returns the process's exit code.
int ProgramMain();

// The game's window, whose first sky is kept in the cache folder for the next start to show
// without decoding it again. Throws as Display::Open does.
std::unique_ptr<Display> OpenGameWindow();

// Creates every window once, the background window first (it becomes the main window) and the
// start menu second; later calls change nothing.
void CreateScreens();

// What the background window's first activation runs: StartUp, the start menu shown modally
// (the whole game happens inside it), ShutDown. A fault (an exception) that ends the run still
// writes the settings and high scores and stops the sound, and goes on to ProgramMain.
void RunProgram();
// Prepares the process-wide state and the start menu: seed, layout, pictures, alien story texts,
// the leftovers of cut-off saves removed, settings and high scores, start counter, music timer,
// tutorial hint.
void StartUp();
// The switches of the rules that every run of the program sets: the campaign, random skills, the
// first year, the background stories, and the alien story line when its texts can be read (a
// failure is reported). StartUp sets them; so do headless runs of whole games.
void ReadyGameRules();
// Writes the settings and high scores (the only place they are written), stops the music timer
// and closes the background window, which ends the program. A failed write is shown to the player.
void ShutDown();

// The large layout is used from 1401 x 881 pixels on.
uint8_t ChooseLargeLayout(int screenWidth, int screenHeight);
// A coordinate of the normal layout in the layout in use (x 1.5 in the large one, truncated).
int32_t ScaleForLargeLayout(int32_t value);

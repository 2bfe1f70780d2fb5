// Creates the shell's screens at start-up.
#pragma once

// The background window (the main window), the start menu, the message boxes with the question
// before leaving, the credits, settings, new-captain, story-choice and cheat screens; later calls
// change nothing.
void CreateShellScreens();

// Creates the shell's screens at start-up.
#pragma once

// The background window (the main window), the start menu, the question before leaving, the
// credits, settings, new-captain, story-choice and cheat screens; once, like every screen.
void CreateShellScreens();

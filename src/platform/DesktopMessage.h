// A message in a small box of the desktop's own, for a run of the program that opens no window of
// its own: the menu entry's "Open the manual", whose words on its standard error nobody reads.
#pragma once

#include <string>

// Shows the error and waits until the player closes the box. Nothing when no desktop session is
// there, or when the run asked to draw nowhere (SDL_VIDEODRIVER offscreen or dummy), as tests do.
void ShowDesktopError(const std::string& title, const std::string& text);

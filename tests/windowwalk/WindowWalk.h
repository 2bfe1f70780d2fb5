// The player's first minutes played by the program itself in its real window, for the test that
// looks at them under a real X server. With VIZIZIDE_WALK naming a folder, the program starts the
// tutorial from the start menu, makes a trader who follows a background story, follows the
// tutorial's blinking markers through the first trade and mission to the end of its combat and the
// boxes of its reward, leaves the game for the start menu by the options panel, opens the credits
// and comes back from them, and quits, every click sent through the window as the player's own. Into the folder go the texts that left their controls (overflow.txt), the
// pictures drawn as placeholders (placeholders.txt), a picture of the window at each new screen or
// step (NN.bmp), the places where that picture differs from a whole repaint of the same state
// (shell/Screen_WindowRepaintCheck.h) and walk.log, whose last line says how the walk ended.
#pragma once

// What walk.log says: the scale the window shows the desktop at (the line before the last), and the
// last line of a walk that came through.
inline constexpr const char* WindowScaleWord = "at scale";
inline constexpr const char* WalkedToTheEnd = "walked to the end";

// Starts the walk when the environment asks for it; called once the screens exist.
void StartWindowWalkIfAsked();

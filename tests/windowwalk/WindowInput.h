// Input that the real-window walk sends to the game's own window as a player's: the gestures enter
// the window system's queue in the window's coordinates, and the window maps them back to the
// desktop as it maps the mouse. Nothing is sent while no window is open.
#pragma once

#include "platform/Geometry.h"

#include <string>

class Control;

namespace WindowInput {
// A press and release of the left button (`clicks` 2: the second of a double click follows) at the
// middle of the part of the control its form shows.
void Click(const Control& control, int clicks = 1);
// The same at a point of the desktop.
void ClickAt(Point desktop, int clicks = 1);
// Text typed on the keyboard.
void Type(const std::string& text);
// A key of the desktop's (the window layer's `Keys`) pressed with those shift keys (`ShiftAlt`, ...).
void Press(int key, unsigned shift = ShiftNone);
// The system's request to end the program.
void RequestQuit();
} // namespace WindowInput

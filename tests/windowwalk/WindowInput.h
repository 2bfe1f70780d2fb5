// Input that a run playing itself sends to its own real window as a player's: the gestures enter
// the window system's queue in the window's coordinates, and the window maps them back to the
// desktop as it maps the mouse. The tests that start the program under a real X server use it to
// walk the screens a player meets first. Nothing is sent while no window is open.
#pragma once

#include "platform/Geometry.h"

#include <functional>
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
// The system's request to end the program.
void RequestQuit();

// Asked each time the loop is about to wait for input and none is queued.
void SetIdleHook(std::function<void()> hook);
// The loop calls this.
void LoopIdle();
} // namespace WindowInput

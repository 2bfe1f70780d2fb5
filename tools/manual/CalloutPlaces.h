// Where the numbered disc of each callout goes on a screen's picture: beside the control it points
// at, never on it, clear of the other callouts' controls and discs and of the screen's words,
// buttons and pictures as far as the room allows, the page's margin beside the picture included.
#pragma once

#include "platform/Geometry.h"

#include <vector>

struct CalloutDisc {
    Point centre;  // in the picture's pixels
};

// What a screen shows around the callouts' controls, in the picture's pixels, in the order the
// discs keep clear of it: its letters first, then its buttons, fields and pictures, then the boxes
// of its labels, whose letters are among the words.
struct ShownOnScreen {
    std::vector<Rect> words;
    std::vector<Rect> seen;
    std::vector<Rect> labels;
};

// The discs, of `diameter` pixels, for the callouts' controls in the order of their numbers. A disc
// stays within `room`: the picture and the free page around it, in the picture's pixels (its left
// may be negative, its bottom below the picture's). It covers what the screen shows only when no
// place beside its control is free. A control as large as the room gets its disc inside its
// top-left corner.
std::vector<CalloutDisc> PlaceCalloutDiscs(const std::vector<Rect>& controls, const ShownOnScreen& shown,
                                           const Rect& room, int diameter);

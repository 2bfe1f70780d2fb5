// Where the numbered disc of each callout goes on a screen's picture: beside the control it points
// at, not on its words, clear of the other callouts' controls and discs and of the screen's other
// words as far as the room allows, the page's margin beside the picture included.
#pragma once

#include "platform/Geometry.h"

#include <vector>

struct CalloutDisc {
    Point centre;  // in the picture's pixels
};

// The discs, of `diameter` pixels, for the callouts' controls in the order of their numbers. A disc
// stays within `room`: the picture and the free page beside it, in the picture's pixels (its left
// may be negative). `words` are the places of the screen's texts, which a disc covers only when no
// other place is free; `others` the screen's other controls, which it rather keeps clear of too. A
// control as large as the room gets its disc inside its top-left corner.
std::vector<CalloutDisc> PlaceCalloutDiscs(const std::vector<Rect>& controls, const std::vector<Rect>& words,
                                           const Rect& room, int diameter, const std::vector<Rect>& others = {});

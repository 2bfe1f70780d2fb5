// A window's ground picture drawn over a client of another shape than its own (a window widened
// by the tutorial's strip): its sides keep their own shape, and with them the rims and the rounded
// corners, while only its middle is stretched across.
#pragma once

#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <cstdint>

class Canvas;

class GroundSlices {
public:
    // Draws `ground` over `client`: whole when the two have one shape, else in three slices.
    void Draw(Canvas& canvas, const Picture& ground, const Rect& client);

private:
    void Cut(const Picture& ground);

    uint64_t cutFrom_ = 0;  // the id of the picture the slices were cut from; 0 before any
    PicturePtr left_, middle_, right_;
};

// The views of a hull of Hulls.h: painted from above and lit from the upper left, as cyan line art
// from above, and as cyan line art from the side.
#pragma once

#include "Hulls.h"
#include "Livery.h"
#include "Raster.h"

struct HullPlace {
    Point nose;       // where the nose is
    float length;     // pixels from nose to stern
    float direction;  // +1 nose to the right, -1 to the left
};

// The painted hull in its livery, its plates told apart, its engines lit.
void PaintHull(Raster& r, const Hull& hull, const HullPlace& place, const Livery& livery, uint64_t seed);
// Thin line art of the same hull seen from above.
void TraceHullFromAbove(Raster& r, const Hull& hull, const HullPlace& place, Rgb line);
// Thin line art of the hull seen from the side, its nose towards `direction`.
void TraceHullFromSide(Raster& r, const Hull& hull, const HullPlace& place, Rgb line);
// Where a point of the hull lies in the picture.
Point OnPicture(const HullPlace& place, Point hullPoint);

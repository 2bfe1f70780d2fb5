// The glass every window stands on, drawn for the whole window at once: a soft gradient lit from
// the upper left, a header band across the top, an inner frame and a rim light along the lit
// edges. A slice of a window (a bare panel, `window=WxH at=X,Y`) is the part of that ground that
// lies under it, so that the slices, the window's own ground and each other join without an edge.
#pragma once

#include "Catalogue.h"
#include "Raster.h"

#include <optional>

struct WindowPlace {
    int width = 0, height = 0;  // the window's inside
    int x = 0, y = 0;           // where the picture lies in it
    int header = 0;             // the header band's height when the window's header is taller than most
    bool untitled = false;      // a window without a title (a bar, a frame, a log): no header band
};

// Where the row's picture lies in its window: `window=WxH at=X,Y` (and `header=N` for a window
// whose header is taller than the usual band, `untitled` for one without a title), or the whole
// window for a window's ground and for a bare slice that does not say; nothing for any other row
// that does not say. Throws std::runtime_error on a malformed one.
std::optional<WindowPlace> WindowPlaceOf(const PictureOrder& order);
// The window's ground under the picture at its place.
void PaintWindowGround(Raster& r, const WindowPlace& place);
// The ground colour at a point of a window, for what is drawn to match it.
Rgb WindowGroundAt(const WindowPlace& place, float x, float y);

// The part of a picture of that size, lying at `place`, that stays clear of the window's frame
// (and a little apart from its neighbours): a face drawn there sits inside the frame.
Box InsideWindowFrame(const WindowPlace& place, int width, int height);

// Where two pictures of one window differ: what the window shows after its repaints of the parts
// that changed, against a full repaint of the same state. A repaint that missed a change leaves old
// pixels behind (the frame of a closed box, a strip of the screen before), and those are what this
// finds. The pixels are compared in square tiles, so that a few pixels a level or two off (the
// smoothing of a scaled picture where a repaint began) pass while a stale line or block fails.
#pragma once

#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <vector>

// The tolerance the window's tests use: the smoothing of a scaled picture at the edge of a repaint
// moves a few pixels of a tile by a few levels; an old line, frame or block moves a tile's worth of
// them by far more.
struct FrameTolerance {
    // The side of a tile, in pixels.
    int tile = 16;
    // A pixel differs when one of its channels lies further off than this.
    int levels = 24;
    // A tile differs when more of its pixels differ than this.
    int pixels = 4;
};

// The rectangles of differing tiles, tiles that touch (a corner is enough) joined into one, top to
// bottom; empty when the pictures agree. Pictures of different sizes differ everywhere.
std::vector<Rect> FrameAreasThatDiffer(const Picture& shown, const Picture& fresh, const FrameTolerance& tolerance = {});

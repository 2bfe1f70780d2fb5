/*
 * Scales a flat ellipse to the control's bounds and centres it there, so the ring keeps its
 * proportions at any size.
 */
#include "trade/Screen_GalaxyMapRing.h"

#include "platform/Canvas.h"

namespace {
// Of the 60 x 60 square: the ring's width and height, and the pen.
constexpr int Square = 60;
constexpr int RingWidth = 44, RingHeight = 32;
constexpr int PenWidth = 2;
} // namespace

GalaxyMapRing::GalaxyMapRing(Form& owner, std::string name, Color colour)
    : Control(owner, std::move(name)), colour_(colour)
{
}

Rect GalaxyMapRing::RingIn(const Rect& bounds)
{
    // Multiplying before dividing keeps the integers precise: 90 x 90 gives 66 x 48.
    const int w = bounds.w * RingWidth / Square, h = bounds.h * RingHeight / Square;
    return {bounds.x + (bounds.w - w) / 2, bounds.y + (bounds.h - h) / 2, w, h};
}

void GalaxyMapRing::Paint(Canvas& canvas, const Rect& screen)
{
    canvas.FrameEllipse(RingIn(screen), colour_, PenWidth);
}

/*
 * Keeps the first row in view within its range and derives the thumb from it, so that drawing and
 * presses work from the same geometry.
 */
#include "platform/ScrollBar.h"

#include "platform/Canvas.h"
#include "platform/TextControl.h"

#include <algorithm>

namespace {
constexpr int MinThumb = 8;
} // namespace

void ScrollBar::ScrollTo(int row)
{
    first = std::clamp(row, 0, LastFirst());
}

void ScrollBar::Reveal(int row)
{
    // With 10 rows visible from row 0, revealing row 12 makes row 3 the first.
    if (row < first) ScrollTo(row);
    else if (row >= first + visible) ScrollTo(row - visible + 1);
}

void ScrollBar::Thumb(int trackHeight, int& top, int& height) const
{
    if (total <= visible) {
        top = 0;
        height = trackHeight;
        return;
    }
    // The inner min keeps the lower bound from exceeding a track shorter than MinThumb, which
    // std::clamp requires.
    height = std::clamp(trackHeight * visible / total, std::min(MinThumb, trackHeight), trackHeight);
    // LastFirst() is above zero here, as total exceeds visible. Track 100, 10 of 50 rows: height
    // 20, and first 40 gives top 80, flush with the end.
    top = (trackHeight - height) * first / LastFirst();
}

bool ScrollBar::Press(int y, int trackHeight)
{
    int top, height;
    Thumb(trackHeight, top, height);
    int before = first;
    if (y < top) ScrollTo(first - visible);
    else if (y >= top + height) ScrollTo(first + visible);
    return first != before;
}

void ScrollBar::Draw(Canvas& canvas, const Rect& track, const ControlLook& look) const
{
    canvas.FillRect(track, look.scrollTrack);
    int top, height;
    Thumb(track.h, top, height);
    canvas.FillRect({track.x + 2, track.y + top + 1, track.w - 4, height - 2}, look.scrollThumb);
}

bool ScrollBar::Wheel(int notches)
{
    const int before = first;
    // One notch up from row 2 asks for -1 and stops at 0.
    ScrollTo(first - notches * WheelRows);
    return first != before;
}

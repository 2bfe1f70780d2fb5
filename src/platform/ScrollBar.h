// The vertical scroll bar of the list box and the memo: a track along the right edge with a thumb
// whose size and place show which rows are in view. A press above or below the thumb turns a page.
#pragma once

#include "platform/Geometry.h"

class Canvas;
struct ControlLook;

struct ScrollBar {
    static constexpr int Width = 14;
    // Rows a notch of the mouse wheel scrolls.
    static constexpr int WheelRows = 3;

    int first = 0;    // the first row in view
    int visible = 1;  // how many rows fit
    int total = 0;    // how many rows there are

    int LastFirst() const { return total > visible ? total - visible : 0; }
    // `row` moved into view with as little scrolling as possible.
    void Reveal(int row);
    void ScrollTo(int row);
    // Turns the mouse wheel by `notches` (positive upwards); true when the view moved.
    bool Wheel(int notches);
    // Handles a press at height y inside a track of that height; true when the view moved.
    bool Press(int y, int trackHeight);
    void Draw(Canvas& canvas, const Rect& track, const ControlLook& look) const;

private:
    // The thumb's top and height inside a track of that height.
    void Thumb(int trackHeight, int& top, int& height) const;
};

// The size of the screen, which start-up uses to pick the layout.
#pragma once

struct ScreenSize {
    int width;
    int height;
};

// The desktop size of the first display, the override when one is set, or 1024 x 768 when no
// display can be asked.
ScreenSize GetScreenSize();
// Tests choose the layout with these.
void OverrideScreenSize(int width, int height);
void ClearScreenSizeOverride();

/*
 * Measures drawn pixels by colour, clipping the area to the picture first so that no pixel outside
 * it is read.
 */
#include "ScreenPixels.h"

#include "platform/PlatformTestSupport.h"

int CountPixels(const Picture& picture, const Rect& area, Color color, int tolerance)
{
    Rect r = area.Intersect({0, 0, picture.Width(), picture.Height()});
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (Near(picture.At(x, y), color, tolerance)) ++count;
    return count;
}

int InkedRows(const Picture& picture, const Rect& area, Color background)
{
    Rect r = area.Intersect({0, 0, picture.Width(), picture.Height()});
    int rows = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        bool inked = false;
        // The comparison is exact, so one faint anti-aliased pixel is enough, and the scan of the
        // row stops there.
        for (int x = r.x; x < r.x + r.w && !inked; ++x) inked = !(picture.At(x, y) == background);
        if (inked) ++rows;
    }
    return rows;
}

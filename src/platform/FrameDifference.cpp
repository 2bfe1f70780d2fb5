/*
 * Compares two pictures tile by tile and returns rectangles around the groups of tiles that
 * differ. PixelsDiffer judges one pixel, TileDiffers counts such pixels, and FrameAreasThatDiffer
 * marks the tiles in a grid and then flood-fills it.
 */
#include "platform/FrameDifference.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Compares the three low bytes and ignores the top one. With levels at 24, channel values 100 and
// 124 still agree, 100 and 125 do not.
bool PixelsDiffer(uint32_t a, uint32_t b, int levels)
{
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > levels) return true;
    return false;
}

// Stops at the first pixel beyond the allowed count. The tile must lie inside both pictures, as
// nothing here checks it.
bool TileDiffers(const Picture& shown, const Picture& fresh, const Rect& tile, const FrameTolerance& tolerance)
{
    int differing = 0;
    for (int y = tile.y; y < tile.y + tile.h; ++y) {
        const uint32_t* a = shown.Pixels() + size_t(y) * size_t(shown.Width());
        const uint32_t* b = fresh.Pixels() + size_t(y) * size_t(fresh.Width());
        for (int x = tile.x; x < tile.x + tile.w; ++x)
            if (PixelsDiffer(a[x], b[x], tolerance.levels) && ++differing > tolerance.pixels) return true;
    }
    return false;
}

} // namespace

std::vector<Rect> FrameAreasThatDiffer(const Picture& shown, const Picture& fresh, const FrameTolerance& tolerance)
{
    const Rect whole{0, 0, shown.Width(), shown.Height()};
    if (shown.Width() != fresh.Width() || shown.Height() != fresh.Height()) return {whole.Union({0, 0, fresh.Width(), fresh.Height()})};
    const int side = std::max(1, tolerance.tile);
    // Rounds up so that a partial tile counts: a width of 100 with tiles of 16 gives 7 columns,
    // the last 4 pixels wide.
    const int columns = (whole.w + side - 1) / side;
    const int rows = (whole.h + side - 1) / side;
    std::vector<char> differs(size_t(columns) * size_t(rows), 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            differs[size_t(row) * columns + column] =
                TileDiffers(shown, fresh, Rect{column * side, row * side, side, side}.Intersect(whole), tolerance);

    // Each group of touching tiles becomes the rectangle around it.
    std::vector<Rect> areas;
    std::vector<int> pending;
    for (int start = 0; start < columns * rows; ++start) {
        if (!differs[size_t(start)]) continue;
        // The mark is cleared as a tile is queued, so no tile is queued twice and the fill ends.
        differs[size_t(start)] = 0;
        pending.push_back(start);
        Rect area;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int row = at / columns, column = at % columns;
            area = area.Union(Rect{column * side, row * side, side, side}.Intersect(whole));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int r = row + dy, c = column + dx;
                    if (r < 0 || c < 0 || r >= rows || c >= columns || !differs[size_t(r) * columns + c]) continue;
                    differs[size_t(r) * columns + c] = 0;
                    pending.push_back(r * columns + c);
                }
        }
        areas.push_back(area);
    }
    return areas;
}

/*
 * Rectangle arithmetic in which right and bottom edges are exclusive; Subtract builds on
 * Intersect.
 */
#include "platform/Geometry.h"

#include <algorithm>

Rect Rect::Intersect(const Rect& o) const
{
    int left = std::max(x, o.x);
    int top = std::max(y, o.y);
    int right = std::min(x + w, o.x + o.w);
    int bottom = std::min(y + h, o.y + o.h);
    // Rectangles that only touch count as apart: {0, 0, 10, 10} and {10, 0, 5, 5} give a width of
    // 0.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

Rect Rect::Union(const Rect& o) const
{
    if (o.Empty()) return *this;
    if (Empty()) return o;
    int left = std::min(x, o.x);
    int top = std::min(y, o.y);
    int right = std::max(x + w, o.x + o.w);
    int bottom = std::max(y + h, o.y + o.h);
    return {left, top, right - left, bottom - top};
}

// Cutting {4, 4, 2, 2} out of {0, 0, 10, 10} leaves {0, 0, 10, 4}, {0, 6, 10, 4}, {0, 4, 4, 2} and
// {6, 4, 4, 2}. The results are free of overlap only if the pieces passed in are.
std::vector<Rect> Subtract(const std::vector<Rect>& pieces, const Rect& cut)
{
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        const Rect overlap = piece.Intersect(cut);
        if (overlap.Empty()) {
            left.push_back(piece);
            continue;
        }
        // The bands above and below the cut, then what lies beside it.
        const Rect parts[] = {{piece.x, piece.y, piece.w, overlap.y - piece.y},
                              {piece.x, overlap.y + overlap.h, piece.w, piece.y + piece.h - overlap.y - overlap.h},
                              {piece.x, overlap.y, overlap.x - piece.x, overlap.h},
                              {overlap.x + overlap.w, overlap.y, piece.x + piece.w - overlap.x - overlap.w, overlap.h}};
        for (const Rect& part : parts)
            if (!part.Empty()) left.push_back(part);
    }
    return left;
}

#include "platform/Geometry.h"

#include <algorithm>

Rect Rect::Intersect(const Rect& o) const
{
    int left = std::max(x, o.x);
    int top = std::max(y, o.y);
    int right = std::min(x + w, o.x + o.w);
    int bottom = std::min(y + h, o.y + o.h);
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

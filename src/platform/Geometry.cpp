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

/*
 * Turns curves into straight pieces the raster can draw. ArcPoints samples an ellipse at even
 * angle steps; Ellipse fills those points as a polygon, and Arc strokes them through Path, which
 * lays the lines first and then a disc over each inner joint. ArrowHead builds its triangle
 * directly.
 */
#include "Strokes.h"

#include <algorithm>
#include <cmath>

void Ellipse(Raster& r, Point centre, float rx, float ry, Rgb colour, float alpha)
{
    r.FillPolygon(ArcPoints(centre, rx, ry, 0, 6.2832f, 48), colour, alpha);
}

std::vector<Point> ArcPoints(Point centre, float rx, float ry, float from, float to, int steps)
{
    std::vector<Point> points;
    // Both ends are included, so `steps` segments give steps + 1 points; `steps` must be at least
    // 1.
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * float(i) / float(steps);
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

void Path(Raster& r, const std::vector<Point>& points, float width, Rgb colour, float alpha)
{
    // Each segment overlaps the next by its round end; blending twice there would show as beads, so
    // a path is only ever drawn opaque or over a colour of its own.
    for (size_t i = 1; i < points.size(); ++i) r.Line(points[i - 1], points[i], width, colour, alpha);
    for (size_t i = 1; i + 1 < points.size(); ++i) r.FillCircle(points[i], width / 2, colour, alpha);
}

void Arc(Raster& r, Point centre, float radius, float from, float to, float width, Rgb colour, float alpha)
{
    // About one segment per 3 pixels of arc, but at least 6: radius 30 over 3.1416 radians is 94.2
    // pixels, so 31 segments.
    Path(r, ArcPoints(centre, radius, radius, from, to, std::max(6, int(std::fabs(to - from) * radius / 3))), width, colour, alpha);
}

void ArrowHead(Raster& r, Point from, Point tip, float size, Rgb colour, float alpha)
{
    const float dx = tip.x - from.x, dy = tip.y - from.y, length = std::hypot(dx, dy);
    // With the tip on `from` there is no direction to point in, and the division below would fail.
    if (length <= 0) return;
    const float ux = dx / length, uy = dy / length;
    const Point base{tip.x - ux * size, tip.y - uy * size};
    r.FillPolygon({tip, {base.x - uy * size * 0.6f, base.y + ux * size * 0.6f}, {base.x + uy * size * 0.6f, base.y - ux * size * 0.6f}}, colour, alpha);
}

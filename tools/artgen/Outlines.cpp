/*
 * Builds evenly spaced corners around a centre and draws closed outlines; angles grow clockwise on
 * screen because y runs downwards, and the modulo in TraceLoop joins the last point to the first.
 */
#include "Outlines.h"

#include <cmath>

std::vector<Point> RegularPolygon(Point centre, float radius, int corners, float turn)
{
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        const float a = turn + 6.2832f * float(i) / float(corners);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

void TraceLoop(Raster& r, const std::vector<Point>& points, float width, Rgb colour, float alpha)
{
    for (size_t i = 0; i < points.size(); ++i) r.Line(points[i], points[(i + 1) % points.size()], width, colour, alpha);
}

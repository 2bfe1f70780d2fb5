// Closed outlines shared by the hulls, the stations and the map's stars.
#pragma once

#include "Raster.h"

#include <vector>

// The corners of a regular polygon around `centre`, the first at the angle `turn` (radians).
std::vector<Point> RegularPolygon(Point centre, float radius, int corners, float turn);
// The outline through the points, closed back to the first.
void TraceLoop(Raster& r, const std::vector<Point>& points, float width, Rgb colour, float alpha = 1);

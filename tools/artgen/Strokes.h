// Curved strokes and filled curves on a raster, built from its polygons and lines: arcs, open
// paths, ellipses and arrow heads, for the glyphs and the faces.
#pragma once

#include "Raster.h"

#include <vector>

// A filled ellipse.
void Ellipse(Raster& r, Point centre, float rx, float ry, Rgb colour, float alpha = 1);
// The points of an ellipse's arc from angle `from` to `to` (radians, clockwise on the picture from
// the right), `steps` segments long.
std::vector<Point> ArcPoints(Point centre, float rx, float ry, float from, float to, int steps = 24);
// An open path of lines `width` wide, joined with round joints.
void Path(Raster& r, const std::vector<Point>& points, float width, Rgb colour, float alpha = 1);
// A stroked arc of a circle.
void Arc(Raster& r, Point centre, float radius, float from, float to, float width, Rgb colour, float alpha = 1);
// A filled arrow head at `tip`, pointing away from `from`, `size` long.
void ArrowHead(Raster& r, Point from, Point tip, float size, Rgb colour, float alpha = 1);

// The pen the pictograms are drawn with, shared by the files that draw them: a square from -1 to 1,
// y downwards, a stroke that reads from 20 pixels up, and the colour of the face behind for cut-outs.
#pragma once

#include "Lettering.h"
#include "Raster.h"
#include "Strokes.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pictogram {
inline constexpr float Pi = 3.14159265f;

struct Pen {
    Raster& r;
    Lettering& lettering;
    Point m;
    float s;
    Rgb c;
    Rgb hole;  // what is cut out of a filled shape: the glass behind it

    float W(float k = 1) const { return std::max(1.4f, s * 0.15f * k); }
    Point P(float x, float y) const { return {m.x + x * s, m.y + y * s}; }
    void Line(float x0, float y0, float x1, float y1, float k = 1) const { r.Line(P(x0, y0), P(x1, y1), W(k), c); }
    void Line(float x0, float y0, float x1, float y1, float k, Rgb colour) const { r.Line(P(x0, y0), P(x1, y1), W(k), colour); }
    void Fill(std::initializer_list<std::pair<float, float>> points, Rgb colour) const
    {
        std::vector<Point> at;
        for (auto [x, y] : points) at.push_back(P(x, y));
        r.FillPolygon(at, colour);
    }
    void Fill(std::initializer_list<std::pair<float, float>> points) const { Fill(points, c); }
    void Path(std::initializer_list<std::pair<float, float>> points, float k = 1) const
    {
        std::vector<Point> at;
        for (auto [x, y] : points) at.push_back(P(x, y));
        ::Path(r, at, W(k), c);
    }
    void Circle(float x, float y, float radius) const { r.FillCircle(P(x, y), radius * s, c); }
    void Circle(float x, float y, float radius, Rgb colour) const { r.FillCircle(P(x, y), radius * s, colour); }
    void Ring(float x, float y, float radius, float k = 1) const { r.RimCircle(P(x, y), radius * s + W(k) / 2, W(k), c); }
    void Arc(float x, float y, float radius, float from, float to, float k = 1) const { ::Arc(r, P(x, y), radius * s, from, to, W(k), c); }
    void Head(float x0, float y0, float x1, float y1, float size = 0.42f) const { ArrowHead(r, P(x0, y0), P(x1, y1), size * s, c); }
    void Box(float x, float y, float w, float h, float round, Rgb colour) const
    {
        r.FillRoundedBox({m.x + x * s, m.y + y * s, w * s, h * s}, round * s, colour, colour);
    }
    void Frame(float x, float y, float w, float h, float round, float k = 1) const
    {
        r.RimRoundedBox({m.x + x * s, m.y + y * s, w * s, h * s}, round * s, W(k), c);
    }
    // A font symbol in a part of the square.
    void Symbol(char32_t code, float x, float y, float size, Rgb colour) const
    {
        lettering.Symbol(r, {m.x + (x - size) * s, m.y + (y - size) * s, 2 * size * s, 2 * size * s}, code, colour, false);
    }
};

using Draw = void (*)(const Pen&);
using PictogramTable = std::map<std::string, Draw>;

// The two halves of the vocabulary.
const PictogramTable& CombatPictograms();
const PictogramTable& WorldPictograms();
} // namespace pictogram

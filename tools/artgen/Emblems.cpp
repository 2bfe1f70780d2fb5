#include "Emblems.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float Turn = 6.2832f;
constexpr float Up = -1.5708f;

std::vector<Point> Polygon(Point m, float s, int corners, float turn)
{
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        const float a = turn + Turn * float(i) / float(corners);
        points.push_back({m.x + s * std::cos(a), m.y + s * std::sin(a)});
    }
    return points;
}
// A crescent opening to the right: the outer rim's left side, and back along a smaller circle set right.
std::vector<Point> Crescent(Point m, float s)
{
    std::vector<Point> points;
    constexpr int Steps = 20;
    for (int i = 0; i <= Steps; ++i) {
        const float a = 0.75f + (Turn - 1.5f) * float(i) / Steps;
        points.push_back({m.x + s * std::cos(a), m.y + s * std::sin(a)});
    }
    for (int i = Steps; i >= 0; --i) {
        const float a = 1.05f + (Turn - 2.1f) * float(i) / Steps;
        points.push_back({m.x + s * 0.45f + s * 0.78f * std::cos(a), m.y + s * 0.78f * std::sin(a)});
    }
    return points;
}
} // namespace

void Star(Raster& r, Point m, float s, Rgb colour, float alpha)
{
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
        const float a = Up + Turn * float(i) / 10, k = i % 2 ? 0.45f : 1.0f;
        star.push_back({m.x + s * k * std::cos(a), m.y + s * k * std::sin(a)});
    }
    r.FillPolygon(star, colour, alpha);
}

void FactionShape(Raster& r, Point m, float s, const std::string& faction, Rgb colour, float alpha)
{
    if (faction == "outerrim")
        r.FillPolygon(Polygon(m, s, 6, 0), colour, alpha);
    else if (faction == "coalition")
        r.FillPolygon(Polygon(m, s, 4, 0), colour, alpha);
    else if (faction == "dedivez")
        r.FillPolygon(Polygon(m, s, 3, Up), colour, alpha);
    else if (faction == "pirate")
        r.FillPolygon({{m.x - s * 0.8f, m.y - s}, {m.x + s * 0.8f, m.y - s}, {m.x + s * 0.8f, m.y + s * 0.2f}, {m.x, m.y + s}, {m.x - s * 0.8f, m.y + s * 0.2f}},
                      colour, alpha);
    else if (faction == "player")
        Star(r, m, s, colour, alpha);
    else if (faction == "alien")
        r.FillPolygon(Crescent(m, s), colour, alpha);
    else
        r.FillCircle(m, s, colour, alpha);
}

void Emblem(Raster& r, const Box& box, const std::string& faction, Rgb colour)
{
    const float s = std::min(box.w, box.h) / 2;
    const Point m{box.CentreX(), box.CentreY()};
    FactionShape(r, m, s, faction, colour);
    r.FillCircle(m, s * 0.42f, Scale(colour, 0.35f), 0.85f);
}

/*
 * Builds faction badges from one silhouette drawn several times at shrinking sizes. Emblem has
 * StruckShape lay down the metal and the sunken field, asks SignBox where the sign fits, and draws
 * the glyph from FactionSign there. The field's colour is handed from StruckShape to the glyph, so
 * both must come from the same call. Faction names are matched exactly, and an unlisted one still
 * gets a shape and a sign.
 */
#include "Emblems.h"

#include "Glyphs.h"
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {
constexpr float Turn = 6.2832f;
// A quarter turn back from the right; y grows downwards, so this points up.
constexpr float Up = -1.5708f;

// The first corner lies at angle `turn` and the rest follow evenly on the circle: four corners
// from 0 fall right, below, left and above, which makes a diamond.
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
        // Walks backwards so that both arcs form one closed outline. The angles are chosen so that
        // the tips meet in height: both arcs end about 0.68 s above and below the centre.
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
        // Even points lie on the full radius and odd ones at 0.45 of it, which gives five tips
        // with notches between.
        const float a = Up + Turn * float(i) / 10, k = i % 2 ? 0.45f : 1.0f;
        star.push_back({m.x + s * k * std::cos(a), m.y + s * k * std::sin(a)});
    }
    r.FillPolygon(star, colour, alpha);
}

// The federation has no branch of its own and takes the circle at the end, as do unknown and empty
// names. The pennant's upper corners lie about 1.28 s from the centre, outside the circle but
// inside its square.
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

Rgb StruckShape(Raster& r, Point m, float s, const std::string& faction, Rgb colour)
{
    // The offset of the light grows with the badge but stays at least a pixel: 2 at s = 40, 1 at s
    // = 10.
    const float light = std::max(1.0f, s * 0.05f);
    // Its shadow, a dark edge, the metal lit from the upper left, and a sunken field.
    FactionShape(r, {m.x + light * 1.5f, m.y + light * 1.5f}, s, faction, Style::Page, 0.55f);
    FactionShape(r, m, s, faction, Scale(colour, 0.45f));
    // The order matters, as each layer covers the middle of the last. This one shifts to the upper
    // left and the next to the lower right, so a bright edge stays visible on the lit side.
    FactionShape(r, {m.x - light * 0.5f, m.y - light * 0.5f}, s * 0.95f, faction, Mix(colour, Style::Highlight, 0.35f));
    FactionShape(r, {m.x + light * 0.3f, m.y + light * 0.3f}, s * 0.9f, faction, colour);
    const Rgb field = Mix(Scale(colour, 0.28f), Style::Page, 0.3f);
    FactionShape(r, {m.x + light * 0.4f, m.y + light * 0.4f}, s * 0.74f, faction, Scale(colour, 0.2f));
    FactionShape(r, m, s * 0.72f, faction, field);
    return field;
}

void Emblem(Raster& r, Lettering& lettering, const Box& box, const std::string& faction, Rgb colour)
{
    const float s = std::min(box.w, box.h) / 2;
    const Point m{box.CentreX(), box.CentreY()};
    const Rgb field = StruckShape(r, m, s, faction, colour);
    const Box sign = SignBox(m, s, faction);
    DrawGlyph(r, lettering, FactionSign(faction), sign, Mix(Style::Gold, Style::Highlight, 0.45f), field);
}

// For s = 50 a triangle's sign is 36 wide and centred 7 below the middle, while a pennant's is 43
// wide and centred 2.5 above it.
Box SignBox(Point m, float s, const std::string& faction)
{
    // A triangle's field is smaller and lies low; a pennant's lies high.
    const float side = s * (faction == "dedivez" ? 0.72f : 0.86f);
    const Point at{m.x, m.y + (faction == "dedivez" ? s * 0.14f : faction == "pirate" ? -s * 0.05f : 0)};
    return {at.x - side / 2, at.y - side / 2, side, side};
}

std::string FactionSign(const std::string& faction)
{
    static const std::map<std::string, std::string> signs = {{"federation", "sealstar"}, {"outerrim", "tools"}, {"coalition", "trade"},
                                                              {"dedivez", "claws"},      {"pirate", "skull"},   {"alien", "atom"}};
    const auto sign = signs.find(faction);
    return sign == signs.end() ? "helm" : sign->second;
}

#include "Glyphs.h"

#include "Style.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
const std::map<std::string, char32_t>& Symbols()
{
    static const std::map<std::string, char32_t> symbols = {
        {"trade", U'\u2696'},    {"missions", U'\u2691'},  {"flag", U'\u2691'},    {"star", U'\u2605'},
        {"person", U'\u263A'},   {"settings", U'\u2699'},  {"info", U'\u2139'},    {"close", U'\u2715'},
        {"ok", U'\u2713'},       {"cancel", U'\u2717'},    {"attack", U'\u2694'},  {"radiation", U'\u2622'},
        {"skull", U'\u2620'},    {"money", U'\u00A4'},     {"up", U'\u25B2'},      {"down", U'\u25BC'},
        {"left", U'\u25C0'},     {"right", U'\u25B6'},     {"music", U'\u266A'},   {"bolt", U'\u26A1'},
        {"dock", U'\u2693'},     {"tools", U'\u2692'},     {"atom", U'\u269B'},    {"warning", U'\u26A0'},
        {"heart", U'\u2665'},    {"scan", U'\u25C9'},      {"planet", U'\u2295'},  {"sun", U'\u2609'},
        {"plus", U'\u271A'},     {"again", U'\u21BB'},     {"go", U'\u279C'},      {"letter", U'\u2709'},
        {"pen", U'\u270E'},      {"minus", U'\u2796'},     {"spark", U'\u2726'},   {"diamond", U'\u25C6'},
        {"question", U'?'},      {"medal", U'\u2741'},     {"crown", U'\u265B'},   {"home", U'\u2302'},
        {"list", U'\u2630'},     {"yinyang", U'\u262F'},   {"biohazard", U'\u2623'}, {"peace", U'\u262E'},
        {"time", U'\u231A'},     {"pause", U'\u2016'},     {"stop", U'\u25A0'},    {"play", U'\u25B6'},
        {"save", U'\u2B07'},     {"load", U'\u2B06'},      {"swap", U'\u21C4'},    {"circle", U'\u25CB'},
    };
    return symbols;
}

using Shape = void (*)(Raster&, const Box&, Rgb);

void Crosshair(Raster& r, const Box& b, Rgb c)
{
    const float s = std::min(b.w, b.h) / 2, w = std::max(1.5f, s / 7);
    const Point m{b.CentreX(), b.CentreY()};
    r.RimCircle(m, s * 0.62f, w, c);
    r.Line({m.x - s, m.y}, {m.x - s * 0.3f, m.y}, w, c);
    r.Line({m.x + s * 0.3f, m.y}, {m.x + s, m.y}, w, c);
    r.Line({m.x, m.y - s}, {m.x, m.y - s * 0.3f}, w, c);
    r.Line({m.x, m.y + s * 0.3f}, {m.x, m.y + s}, w, c);
    r.FillCircle(m, w * 0.8f, c);
}

void Missile(Raster& r, const Box& b, Rgb c)
{
    const float s = std::min(b.w, b.h) / 2;
    const Point m{b.CentreX(), b.CentreY()};
    // Pointing to the upper right, the way a launch reads.
    auto at = [&](float along, float across) {
        const float k = 0.7071f;
        return Point{m.x + (along - across) * k * s, m.y - (along + across) * k * s};
    };
    r.FillPolygon({at(1.0f, 0), at(0.55f, 0.2f), at(-0.6f, 0.2f), at(-0.6f, -0.2f), at(0.55f, -0.2f)}, c);
    r.FillPolygon({at(-0.35f, 0.2f), at(-0.85f, 0.5f), at(-0.75f, 0.2f)}, c);
    r.FillPolygon({at(-0.35f, -0.2f), at(-0.85f, -0.5f), at(-0.75f, -0.2f)}, c);
    r.FillPolygon({at(-0.62f, 0.12f), at(-1.0f, 0), at(-0.62f, -0.12f)}, FromHex(0xFF9A3C));
}

void ShieldShape(Raster& r, const Box& b, Rgb c)
{
    // A heater shield: a flat top, straight upper sides, curving to a point at the bottom.
    const float s = std::min(b.w, b.h) / 2;
    const Point m{b.CentreX(), b.CentreY()};
    std::vector<Point> outline{{m.x - 0.8f * s, m.y - 0.9f * s}, {m.x + 0.8f * s, m.y - 0.9f * s}};
    constexpr int Steps = 10;
    for (int i = 0; i <= Steps; ++i) {
        const float t = float(i) / Steps;  // from the right shoulder down to the point
        outline.push_back({m.x + 0.8f * s * std::cos(t * 1.5708f), m.y - 0.2f * s + 1.2f * s * std::sin(t * 1.5708f)});
    }
    for (int i = Steps - 1; i >= 0; --i) {
        const float t = float(i) / Steps;
        outline.push_back({m.x - 0.8f * s * std::cos(t * 1.5708f), m.y - 0.2f * s + 1.2f * s * std::sin(t * 1.5708f)});
    }
    r.FillPolygon(outline, c);
    r.Line({m.x, m.y - 0.75f * s}, {m.x, m.y + 0.8f * s}, std::max(1.0f, s / 8), Scale(c, 0.55f));
}

void Waves(Raster& r, const Box& b, Rgb c)
{
    // Jamming: a broadcast point with arcs cut by a slash.
    const float s = std::min(b.w, b.h) / 2, w = std::max(1.5f, s / 7);
    const Point m{b.CentreX(), b.CentreY() + s * 0.35f};
    r.FillCircle(m, w * 1.3f, c);
    for (int i = 1; i <= 3; ++i) {
        const float radius = s * 0.38f * float(i);
        for (int k = 0; k < 24; ++k) {
            const float a0 = 3.1416f * (0.25f + 0.5f * float(k) / 24), a1 = 3.1416f * (0.25f + 0.5f * float(k + 1) / 24);
            r.Line({m.x + radius * std::cos(a0), m.y - radius * std::sin(a0)},
                   {m.x + radius * std::cos(a1), m.y - radius * std::sin(a1)}, w, c);
        }
    }
    r.Line({b.CentreX() - s * 0.8f, b.CentreY() + s * 0.8f}, {b.CentreX() + s * 0.8f, b.CentreY() - s * 0.8f}, w * 1.2f,
           Style::Danger);
}

void Evade(Raster& r, const Box& b, Rgb c)
{
    const float s = std::min(b.w, b.h) / 2, w = std::max(1.5f, s / 6);
    const Point m{b.CentreX(), b.CentreY()};
    const std::vector<Point> path = {{m.x - s, m.y + s * 0.6f}, {m.x - s * 0.35f, m.y - s * 0.2f},
                                     {m.x + s * 0.2f, m.y + s * 0.35f}, {m.x + s * 0.75f, m.y - s * 0.55f}};
    for (size_t i = 1; i < path.size(); ++i) r.Line(path[i - 1], path[i], w, c);
    r.FillPolygon({{m.x + s, m.y - s * 0.9f}, {m.x + s * 0.35f, m.y - s * 0.75f}, {m.x + s * 0.85f, m.y - s * 0.2f}}, c);
}
const std::map<std::string, Shape>& Shapes()
{
    static const std::map<std::string, Shape> shapes = {
        {"guns", Crosshair}, {"missile", Missile}, {"shield", ShieldShape}, {"ecm", Waves}, {"evade", Evade}};
    return shapes;
}
} // namespace

bool IsGlyphName(const std::string& name)
{
    return Symbols().count(name) || Shapes().count(name);
}

void DrawGlyph(Raster& raster, Lettering& lettering, const std::string& name, const Box& box, Rgb colour)
{
    if (auto shape = Shapes().find(name); shape != Shapes().end()) {
        // The shadow of the upper-left light, then the shape.
        shape->second(raster, {box.x + 1, box.y + 1, box.w, box.h}, {0, 0, 0});
        shape->second(raster, box, colour);
        return;
    }
    if (auto symbol = Symbols().find(name); symbol != Symbols().end()) lettering.Symbol(raster, box, symbol->second, colour);
}

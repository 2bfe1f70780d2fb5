/*
 * Draws space stations, turrets and bases from simple parts, either painted and lit or as line
 * art. DrawStation sends the side view straight to FromTheSide; for the other views it wraps the
 * raster, view and paint in a Pen and picks one builder by the stem. The builders put together
 * plates, struts, rings and hubs, and each of these parts asks the Pen whether to draw lines or
 * paint. The order of calls is the depth order: struts come early so that plates and hubs cover
 * their ends. Variation comes from Pick and Noise with the caller's seed.
 */
#include "Stations.h"

#include "Light.h"
#include "Noise.h"
#include "Outlines.h"
#include "Seeded.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float Turn = 6.2832f;
const Rgb Line = FromHex(0x5FE0FF);
const Rgb Window = FromHex(0xFFE6A0);

// Passed to every part so that one builder serves both views from above. It refers to the caller's
// raster and doesn't own it.
struct Pen {
    Raster& r;
    StationView view;
    Rgb paint;
    bool Wire() const { return view != StationView::Painted; }
};

// A plate of the station, lit from the upper left, or its outline.
void Plate(Pen& p, const std::vector<Point>& outline, Rgb colour)
{
    // A wire plate is only its outline, so lines of parts behind it stay visible.
    if (p.Wire()) {
        TraceLoop(p.r, outline, 1.1f, Line);
        return;
    }
    std::vector<Point> shadow = outline;
    for (Point& q : shadow) q.x += 2.5f, q.y += 3;
    p.r.FillPolygon(shadow, FromHex(0x000000), 0.35f);
    p.r.FillPolygon(outline, Scale(colour, 0.65f));
    float top = 1e9f, bottom = -1e9f;
    for (const Point& q : outline) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    std::vector<Point> upper;
    // Points below half height are lifted to the middle line, which leaves the upper half as a
    // polygon of its own. For an outline from y=10 to y=30, a corner at 30 moves to 20 and one at
    // 12 stays.
    for (const Point& q : outline) upper.push_back({q.x, std::min(q.y, (top + bottom) / 2)});
    p.r.FillPolygon(upper, Scale(colour, 1.05f), 0.8f);
    TraceLoop(p.r, outline, 1, Scale(colour, 0.35f), 0.7f);
}

// `corners` sets both the shape and the number of plates: 28 passes for a circle, 6 gives a
// hexagon. The band reaches half of `width` to either side of `radius`.
void Ring(Pen& p, Point c, float radius, float width, int corners, float turn)
{
    if (p.Wire()) {
        TraceLoop(p.r, RegularPolygon(c, radius + width / 2, corners, turn), 1.1f, Line);
        TraceLoop(p.r, RegularPolygon(c, radius - width / 2, corners, turn), 1.1f, Line);
        return;
    }
    // Segments of the ring as plates, so the light falls on each.
    for (int i = 0; i < corners; ++i) {
        const float a0 = turn + Turn * float(i) / float(corners), a1 = turn + Turn * float(i + 1) / float(corners);
        const float outer = radius + width / 2, inner = radius - width / 2;
        // Outer edge forwards, then inner edge backwards, so the four points go round the segment
        // without crossing.
        Plate(p, {{c.x + outer * std::cos(a0), c.y + outer * std::sin(a0)}, {c.x + outer * std::cos(a1), c.y + outer * std::sin(a1)},
                  {c.x + inner * std::cos(a1), c.y + inner * std::sin(a1)}, {c.x + inner * std::cos(a0), c.y + inner * std::sin(a0)}},
              p.paint);
    }
    // Three windows to each segment, set half a step in so that none falls on a seam; 28 corners
    // make 84 windows. They come after all the plates, or the next plate's shadow could darken
    // them.
    for (int i = 0; i < corners * 3; ++i) {
        const float a = turn + Turn * (float(i) + 0.5f) / float(corners * 3);
        p.r.FillCircle({c.x + radius * std::cos(a), c.y + radius * std::sin(a)}, std::max(0.8f, width * 0.08f), Window, 0.85f);
    }
}

// In wire views the width is ignored and a single thin line stands for the strut.
void Strut(Pen& p, Point a, Point b, float width)
{
    if (p.Wire()) {
        p.r.Line(a, b, 1, Line, 0.8f);
        return;
    }
    p.r.Line({a.x + 2, a.y + 2}, {b.x + 2, b.y + 2}, width, FromHex(0x000000), 0.3f);
    p.r.Line(a, b, width, Scale(p.paint, 0.7f));
    // The highlight never gets thinner than one pixel, so it still shows on narrow struts.
    p.r.Line(a, b, std::max(1.0f, width * 0.35f), Mix(p.paint, FromHex(0xFFFFFF), 0.3f), 0.6f);
}

void Hub(Pen& p, Point c, float radius)
{
    if (p.Wire()) {
        p.r.RimCircle(c, radius, 1.1f, Line);
        p.r.RimCircle(c, radius * 0.5f, 1, Line, 0.7f);
        return;
    }
    p.r.FillCircle({c.x + 2, c.y + 3}, radius, FromHex(0x000000), 0.35f);
    p.r.FillCircle(c, radius, Scale(p.paint, 0.75f));
    // The lighter disc is shifted to the upper left, in keeping with the light on the plates.
    p.r.FillCircle({c.x - radius * 0.2f, c.y - radius * 0.2f}, radius * 0.75f, Mix(p.paint, FromHex(0xFFFFFF), 0.2f));
    p.r.FillCircle(c, radius * 0.3f, FromHex(0x9FE8FF));
}

// A docking arm reaching out to a berth, with its guide lights.
void DockingArm(Pen& p, Point from, float angle, float length, float width)
{
    const Point to{from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
    Strut(p, from, to, width);
    const float s = width * 1.2f;
    // The berth is a square along the picture's axes whatever the angle, which suits the callers
    // here, as they pass only 0 or half a turn. It covers the end of the strut.
    Plate(p, {{to.x - s, to.y - s}, {to.x + s, to.y - s}, {to.x + s, to.y + s}, {to.x - s, to.y + s}}, Scale(p.paint, 0.9f));
    if (!p.Wire()) Glow(p.r, to, s * 1.2f, FromHex(0x6AF06A), 0.5f);
}

// The default is a round ring with four spokes, and a family not named below keeps it. The berths
// are centred at the full radius and stick out by about 7.5% of it, so the caller has to leave
// room: with radius 100 they end near 107.6.
void Starbase(Pen& p, const std::string& family, Point c, float radius, uint64_t seed)
{
    const float ring = radius * 0.62f, width = radius * 0.14f;
    int corners = 28, spokes = 4;
    float turn = 0;
    // The twelfth of a turn puts the corners at 30, 90, 150 degrees and so on. The spokes then
    // point to 90, 210 and 330 degrees, each of them at a corner.
    if (family == "outerrim") corners = 6, spokes = 3, turn = Turn / 12;
    if (family == "coalition") corners = 4, spokes = 4, turn = 0;
    if (family == "pirate") corners = 9, spokes = 3, turn = Pick(seed, 1);
    if (family == "dedivez") {
        // Three crescents around the hub.
        for (int k = 0; k < 3; ++k) {
            const float a = Turn * float(k) / 3 + 0.3f;
            std::vector<Point> crescent;
            for (int i = 0; i <= 10; ++i) {
                const float t = a + 1.5f * float(i) / 10;
                crescent.push_back({c.x + ring * 1.15f * std::cos(t), c.y + ring * 1.15f * std::sin(t)});
            }
            // The inner edge runs back the other way to close the outline. It is 0.15 radians
            // shorter at both ends, which gives the crescent its tapered horns.
            for (int i = 10; i >= 0; --i) {
                const float t = a + 0.15f + 1.2f * float(i) / 10;
                crescent.push_back({c.x + ring * 0.8f * std::cos(t), c.y + ring * 0.8f * std::sin(t)});
            }
            // Aims at the middle of the crescent, half of its 1.5 radians, and is drawn first so
            // that the plate hides the joint.
            Strut(p, c, {c.x + ring * 0.8f * std::cos(a + 0.75f), c.y + ring * 0.8f * std::sin(a + 0.75f)}, width * 0.5f);
            Plate(p, crescent, p.paint);
        }
        DockingArm(p, {c.x + radius * 0.2f, c.y}, 0, radius * 0.75f, width * 0.4f);
        DockingArm(p, {c.x - radius * 0.2f, c.y}, Turn / 2, radius * 0.75f, width * 0.4f);
        Hub(p, c, radius * 0.24f);
        return;
    }
    // The spokes run from the centre to the ring's middle line; the ring and the hub, drawn later,
    // cover both ends.
    for (int k = 0; k < spokes; ++k) {
        const float a = turn + Turn * (float(k) + 0.5f) / float(spokes);
        Strut(p, c, {c.x + ring * std::cos(a), c.y + ring * std::sin(a)}, width * 0.45f);
    }
    // Docking arms to left and right, past the ring.
    DockingArm(p, {c.x + ring, c.y}, 0, radius - ring, width * 0.45f);
    DockingArm(p, {c.x - ring, c.y}, Turn / 2, radius - ring, width * 0.45f);
    Ring(p, c, ring, width, corners, turn);
    // The salvage is painted only, so a wire view of a pirate station shows just the uneven
    // nine-sided ring.
    if (family == "pirate" && !p.Wire())
        for (int k = 0; k < 5; ++k) {  // patches and spikes of salvage
            const float a = Turn * Pick(seed, 10 + k);
            const Point at{c.x + ring * std::cos(a), c.y + ring * std::sin(a)};
            p.r.Line(at, {at.x + radius * 0.25f * std::cos(a), at.y + radius * 0.25f * std::sin(a)}, 2, FromHex(0x5A5048));
            p.r.FillRoundedBox({at.x - width * 0.6f, at.y - width * 0.5f, width * 1.2f, width}, 1, FromHex(0x7A6A58), FromHex(0x4A3E34));
        }
    Hub(p, c, radius * 0.22f);
}

// A gun turret on an eight-sided platform with struts to its anchors.
void Turrets(Pen& p, Point c, float radius, float direction)
{
    for (int k = 0; k < 4; ++k) {
        const float a = Turn * (float(k) + 0.5f) / 4;
        // The anchors stand closer vertically (0.8 of the radius) than horizontally (0.95), and
        // the platform drawn next covers the inner part of the struts.
        Strut(p, c, {c.x + radius * 0.95f * std::cos(a), c.y + radius * 0.8f * std::sin(a)}, radius * 0.06f);
        if (!p.Wire()) Glow(p.r, {c.x + radius * 0.95f * std::cos(a), c.y + radius * 0.8f * std::sin(a)}, 3, FromHex(0xFF5A48), 0.7f);
    }
    Plate(p, RegularPolygon(c, radius * 0.62f, 8, Turn / 16), p.paint);
    Plate(p, RegularPolygon(c, radius * 0.4f, 8, Turn / 16), Scale(p.paint, 0.8f));
    const float gun = radius * 0.26f;
    // Two barrels side by side. With radius 100 `gun` is 26, so they lie 10.4 above and below the
    // centre and are about 8.3 thick, which leaves a gap between them.
    for (float offset : {-gun * 0.4f, gun * 0.4f}) {
        const Point from{c.x, c.y + offset}, to{c.x + direction * radius * 0.95f, c.y + offset};
        if (p.Wire()) {
            p.r.Line(from, to, 1, Line);
        } else {
            p.r.Line({from.x + 1.5f, from.y + 2}, {to.x + 1.5f, to.y + 2}, gun * 0.35f, FromHex(0x000000), 0.35f);
            p.r.Line(from, to, gun * 0.32f, FromHex(0x3A404C));
            p.r.Line(from, to, std::max(1.0f, gun * 0.1f), FromHex(0x8A92A0), 0.7f);
        }
    }
    if (p.Wire()) {
        p.r.RimCircle(c, gun, 1, Line);
    } else {
        // The cap comes after the barrels and hides where they start.
        p.r.FillCircle(c, gun, FromHex(0x4A505C));
        p.r.FillCircle({c.x - gun * 0.25f, c.y - gun * 0.25f}, gun * 0.6f, FromHex(0x7A8292));
    }
}

// A lumpy rock lit from the upper left.
std::vector<Point> RockOutline(Point c, float radius, uint64_t seed)
{
    std::vector<Point> rock;
    for (int i = 0; i < 40; ++i) {
        const float a = Turn * float(i) / 40;
        // The noise is read along a circle, so the last point meets the first without a jump. The
        // shift by 5 keeps both coordinates positive, and a noise of 0.5 puts the point at 0.93 of
        // the radius.
        const float reach = radius * (0.78f + 0.3f * Noise(std::cos(a) * 1.6f + 5, std::sin(a) * 1.6f + 5, 0.5f, seed));
        rock.push_back({c.x + reach * std::cos(a), c.y + reach * 0.82f * std::sin(a)});
    }
    return rock;
}

void Rock(Pen& p, Point c, float radius, uint64_t seed)
{
    const std::vector<Point> outline = RockOutline(c, radius, seed);
    if (p.Wire()) {
        TraceLoop(p.r, outline, 1.1f, Line);
        return;
    }
    std::vector<Point> shadow = outline;
    for (Point& q : shadow) q.x += 3, q.y += 3;
    p.r.FillPolygon(shadow, FromHex(0x000000), 0.4f);
    p.r.FillPolygon(outline, FromHex(0x4A4440));
    // Shading and craters within the outline.
    const int x0 = std::max(0, int(c.x - radius * 1.2f)), x1 = std::min(p.r.Width(), int(c.x + radius * 1.2f));
    const int y0 = std::max(0, int(c.y - radius * 1.2f)), y1 = std::min(p.r.Height(), int(c.y + radius * 1.2f));
    // The flat fill serves as the mask for the shading: its colour is read back at the centre,
    // which therefore has to lie on the raster. Nothing may be drawn on the rock between the fill
    // and the loop, or those pixels would be left out.
    const Rgb base = p.r.At(int(c.x), int(c.y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgb here = p.r.At(x, y);
            // Pixels more than 6 away in the three channels together are taken as not rock and
            // keep their colour.
            if (std::fabs(here.r - base.r) + std::fabs(here.g - base.g) + std::fabs(here.b - base.b) > 6) continue;
            const float dx = (float(x) - c.x) / radius, dy = (float(y) - c.y) / radius;
            // The light is 0.75 in the middle. Half a radius to the upper left it would be 1.325
            // and is held at 1.3; half a radius to the lower right it is 0.175.
            const float light = std::clamp(0.75f - 0.55f * dx - 0.6f * dy, 0.15f, 1.3f);
            // Measured from the rock's centre in radii, so the texture moves and grows with the
            // rock.
            const float ground = Fractal(dx * 3 + 10, dy * 3 + 10, 1.5f, seed);
            p.r.Blend(x, y, Scale(Mix(FromHex(0x3A342E), FromHex(0x9A8C7A), ground), light), 1);
        }
}

void AsteroidBase(Pen& p, Point c, float radius, uint64_t seed)
{
    // The rock has to come first, because its shading reads the flat colour back and would skip
    // whatever already lay on it.
    Rock(p, c, radius * 0.85f, seed);
    // Glass domes lit from within, a mast and landing lights.
    for (int k = 0; k < 4; ++k) {
        // The domes stay between -0.3 and 0.15 radii across and -0.25 and 0.15 down, well within
        // the rock.
        const Point at{c.x + radius * (0.45f * Pick(seed, 20 + k) - 0.3f), c.y + radius * (0.4f * Pick(seed, 30 + k) - 0.25f)};
        const float size = radius * (0.09f + 0.06f * Pick(seed, 40 + k));
        if (p.Wire()) {
            p.r.RimCircle(at, size, 1, Line);
            continue;
        }
        p.r.FillCircle({at.x + 1.5f, at.y + 2}, size, FromHex(0x000000), 0.4f);
        p.r.FillCircle(at, size, FromHex(0x5AA8C8));
        p.r.FillCircle({at.x - size * 0.3f, at.y - size * 0.3f}, size * 0.45f, FromHex(0xD8F4FF), 0.8f);
        Glow(p.r, at, size * 1.8f, FromHex(0xFFD890), 0.25f);
    }
    const Point mast{c.x + radius * 0.35f, c.y - radius * 0.3f};
    Strut(p, mast, {mast.x + radius * 0.5f, mast.y - radius * 0.15f}, radius * 0.05f);
    if (!p.Wire())
        for (int k = 0; k < 8; ++k) {
            const float a = Turn * Pick(seed, 50 + k);
            Glow(p.r, {c.x + radius * 0.55f * std::cos(a), c.y + radius * 0.45f * std::sin(a)}, 2.5f, Window, 0.8f);
        }
}

// A pirate base: wrecks welded around a core, spikes of salvage and red warning lights.
void PirateBase(Pen& p, Point c, float radius, uint64_t seed)
{
    for (int k = 0; k < 6; ++k) {
        // The hulks are a sixth of a turn apart, about 1.05 radians, and shift by at most 0.6, so
        // they never change places around the core.
        const float a = Turn * float(k) / 6 + 0.6f * Pick(seed, 60 + k);
        const float reach = radius * (0.5f + 0.35f * Pick(seed, 70 + k)), size = radius * (0.14f + 0.1f * Pick(seed, 80 + k));
        const Point at{c.x + reach * std::cos(a), c.y + reach * 0.75f * std::sin(a)};
        Strut(p, c, at, radius * 0.06f);
        const float tilt = Pick(seed, 90 + k) * Turn;
        std::vector<Point> hulk = RegularPolygon(at, size, 4, tilt);
        // One corner is drawn out by 0.6 of the size along the tilt, which makes a lopsided wreck
        // out of the square. At size 20 that is 12 pixels.
        hulk[0].x += size * 0.6f * std::cos(tilt), hulk[0].y += size * 0.6f * std::sin(tilt);
        Plate(p, hulk, Mix(p.paint, FromHex(0x6A6258), 0.5f + 0.3f * Pick(seed, 100 + k)));
        if (!p.Wire()) Glow(p.r, at, 3, FromHex(0xFF3A2A), 0.8f);
    }
    // The core follows all the struts and covers the point where they meet.
    Plate(p, RegularPolygon(c, radius * 0.34f, 7, Pick(seed, 2)), Mix(p.paint, FromHex(0x5A5048), 0.4f));
    Plate(p, RegularPolygon(c, radius * 0.2f, 5, Pick(seed, 3)), Scale(p.paint, 0.8f));
    if (!p.Wire()) Glow(p.r, c, radius * 0.12f, FromHex(0xFF6A3A), 0.7f);
}

// The edge-on look of what does not fly: a flat disc or platform with its hub and masts.
void FromTheSide(Raster& r, const std::string& stem, Point c, float radius, uint64_t seed)
{
    if (stem == "asteroid_base") {
        std::vector<Point> rock = RockOutline(c, radius * 0.85f, seed);
        TraceLoop(r, rock, 1.2f, Line);
        for (int k = 0; k < 3; ++k) {
            const float x = c.x + radius * (0.5f * Pick(seed, 20 + k) - 0.3f), top = c.y - radius * 0.62f;
            r.RimCircle({x, top}, radius * 0.1f, 1, Line);
        }
        // The rock has no deck, so it leaves before the platform, hub and ribs.
        return;
    }
    const float thick = stem == "spaceturret" ? radius * 0.12f : radius * 0.08f;
    TraceLoop(r, {{c.x - radius, c.y - thick}, {c.x + radius, c.y - thick}, {c.x + radius, c.y + thick}, {c.x - radius, c.y + thick}}, 1.2f, Line);
    const float hub = radius * (stem == "spaceturret" ? 0.3f : 0.22f);
    TraceLoop(r, {{c.x - hub, c.y - hub}, {c.x + hub, c.y - hub}, {c.x + hub, c.y + hub}, {c.x - hub, c.y + hub}}, 1.2f, Line);
    if (stem == "spaceturret") {
        r.Line({c.x, c.y - hub * 0.6f}, {c.x + radius * 0.95f, c.y - hub * 0.6f}, 1.2f, Line);
        r.Line({c.x, c.y - hub * 0.3f}, {c.x + radius * 0.95f, c.y - hub * 0.3f}, 1.2f, Line);
    } else if (stem == "base") {
        // Wrecks welded on at odd heights.
        for (int k = 0; k < 5; ++k) {
            const float x = c.x + radius * (1.6f * Pick(seed, 60 + k) - 0.8f), size = radius * (0.1f + 0.1f * Pick(seed, 80 + k));
            const float y = c.y - thick - size * (0.3f + Pick(seed, 70 + k));
            TraceLoop(r, {{x - size, y - size * 0.5f}, {x + size, y - size * 0.7f}, {x + size * 0.8f, y + size * 0.5f}, {x - size * 0.9f, y + size * 0.4f}}, 1, Line, 0.9f);
        }
    } else {
        for (float x : {-0.6f, 0.6f}) r.Line({c.x + radius * x, c.y - thick}, {c.x + radius * x, c.y - thick - radius * 0.25f}, 1, Line, 0.8f);
    }
    // Thirteen ribs from -0.9 to 0.9. The limit is 0.91 because adding 0.15 over and over may end
    // slightly above 0.9, and the last rib would be lost.
    for (float x = -0.9f; x <= 0.91f; x += 0.15f) r.Line({c.x + radius * x, c.y - thick}, {c.x + radius * x, c.y + thick}, 1, Line, 0.35f);
}
} // namespace

// The match is exact, capitals included. A new stem needs an entry here and a branch in
// DrawStation, which otherwise draws it as a starbase.
bool IsStation(const std::string& stem)
{
    return stem == "Spacestation" || stem == "base" || stem == "asteroid_base" || stem == "spaceturret";
}

// `family` matters only to the starbase and `direction` only to the turret. The side view uses
// neither of them, nor the paint.
void DrawStation(Raster& r, const std::string& stem, const std::string& family, Point centre, float radius, float direction,
                 StationView view, Rgb paint, uint64_t seed)
{
    if (view == StationView::SideWire) {
        FromTheSide(r, stem, centre, radius, seed);
        return;
    }
    Pen p{r, view, paint};
    if (stem == "spaceturret")
        Turrets(p, centre, radius, direction);
    else if (stem == "asteroid_base")
        AsteroidBase(p, centre, radius, seed);
    else if (stem == "base")
        PirateBase(p, centre, radius, seed);
    else
        Starbase(p, family, centre, radius, seed);
}

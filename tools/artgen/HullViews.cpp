/*
 * Draws a ship described by a Hull in three ways: painted from above, and traced in lines from
 * above and from the side. Outlines are kept in hull units, where x runs from 0 at the nose to 1
 * at the stern and sizes are shares of the length; OnPicture, or a local function in the side
 * view, turns them into pixels. PaintHull lays its layers from the bottom up, so the order of its
 * steps decides what covers what. HalfWidthAt fits seams, lights and the side profile to the body,
 * and details that vary come from Pick with the caller's seed and a slot number.
 */
#include "HullViews.h"

#include "Light.h"
#include "Outlines.h"
#include "Seeded.h"

#include <algorithm>
#include <cmath>

namespace {
const Rgb EngineFlame = FromHex(0xFF9A3C);
const Rgb EngineCore = FromHex(0xFFF0C8);
const Rgb Glass = FromHex(0x9FE8FF);
const Rgb Metal = FromHex(0x2A2E38);
const Rgb RimLight = FromHex(0xA8D4FF);
// Where the markings lie along the hull (0 the nose, 1 the stern) and on the wings.
constexpr float NoseMarking = 0.1f;
// Shares of the hull's length: on a hull of 200 pixels the band covers 54 to 64 behind the nose.
constexpr float BandFrom = 0.27f, BandTo = 0.32f;
constexpr float SternTrim = 0.9f;
constexpr float WingTip = 0.55f;     // of the wing's span
constexpr float SpineStripe = 0.3f;  // of the body's half-width amidships, either side of the spine

// The offset is in pixels and added after the scaling, so a shadow lies equally far off on a small
// hull and a large one.
std::vector<Point> Placed(const HullPlace& place, const std::vector<Point>& outline, float dx = 0, float dy = 0)
{
    std::vector<Point> points;
    for (const Point& p : outline) {
        const Point q = OnPicture(place, p);
        points.push_back({q.x + dx, q.y + dy});
    }
    return points;
}

// The half-width of the first body part at x along the hull, from its outline.
float HalfWidthAt(const Hull& hull, float x)
{
    // The first body that reaches x decides and later ones are not looked at. Where none does the
    // result is 0, which callers must allow for.
    for (const HullPart& part : hull.parts) {
        if (part.kind != PartKind::Body) continue;
        float widest = 0;
        const auto& o = part.outline;
        for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
            const Point a = o[i], b = o[j];
            // Counts an edge when one end is at or before x and the other past it. Edges with
            // equal x drop out, which keeps the division below from dividing by zero. At the
            // body's last x no end lies past it, so the width there is 0.
            if ((a.x <= x) == (b.x <= x) || a.x == b.x) continue;
            // On an edge from (0.2, 0.1) to (0.4, 0.2), x = 0.3 lies halfway and gives 0.15.
            const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            widest = std::max(widest, std::fabs(y));
        }
        if (widest > 0) return widest;
    }
    return 0;
}

Rgb PartColour(PartKind kind, const Livery& livery, int index, uint64_t seed)
{
    switch (kind) {
    case PartKind::Wing: return Scale(livery.plating, 0.9f);
    case PartKind::Armour: return livery.trim;
    case PartKind::Sponson: return Mix(livery.plating, livery.trim, 0.55f);
    case PartKind::Deck: return FromHex(0x3A3F48);
    case PartKind::Warhead: return FromHex(0xD8452E);
    case PartKind::Fin: return livery.marking;
    case PartKind::Pod: {  // containers in the colours of whoever loaded them
        static const uint32_t cargo[] = {0x8A8F98, 0xB07A3A, 0x4A8A8A, 0x9A9FA8, 0x7A5A9A};
        // With a pick between 0 and 1 the factor 4.99 keeps the index at 0 to 4, even for exactly
        // 1. The part's index in the slot number lets two pods of one hull differ.
        return Mix(FromHex(cargo[int(Pick(seed, 500 + index) * 4.99f)]), livery.plating, 0.25f);
    }
    case PartKind::Body: break;
    }
    return livery.plating;
}

// The part of an outline (in hull units) where a * x + b * y >= c.
std::vector<Point> Clipped(const std::vector<Point>& outline, float a, float b, float c)
{
    std::vector<Point> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point p = outline[i], q = outline[(i + 1) % outline.size()];
        // Zero or more means the kept side. With a = 1, b = 0 and c = 0.3, an edge from x = 0.2 to
        // 0.6 gives dp = -0.1 and dq = 0.3.
        const float dp = a * p.x + b * p.y - c, dq = a * q.x + b * q.y - c;
        if (dp >= 0) kept.push_back(p);
        if ((dp >= 0) != (dq >= 0)) {
            // The signs differ here, so the divisor is not zero. The edge above gives -0.1 / -0.4
            // = 0.25 and a new corner at x = 0.3, on the cut.
            const float t = dp / (dp - dq);
            kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
        }
    }
    // Fewer than three points enclose no area, and the empty result makes Lay draw nothing. A
    // hollow outline cut into two pieces comes back as one polygon joined along the cut.
    return kept.size() >= 3 ? kept : std::vector<Point>{};
}

// The part of an outline between two places along the hull.
std::vector<Point> Along(const std::vector<Point>& outline, float from, float to)
{
    // The far bound becomes -x >= -to to fit the same test. If from is greater than to, nothing is
    // left.
    return Clipped(Clipped(outline, 1, 0, from), -1, 0, -to);
}

void Lay(Raster& r, const HullPlace& place, const std::vector<Point>& outline, Rgb colour, float alpha)
{
    if (!outline.empty()) r.FillPolygon(Placed(place, outline), colour, alpha);
}

// The faction's markings on a part: the nose, a stripe down the spine, a band round the body and the
// stern's trim; the wing tips.
void Markings(Raster& r, const Hull& hull, const HullPlace& place, const HullPart& part, const Livery& livery)
{
    if (part.kind == PartKind::Body) {
        // The bounds -1 here and 2 at the stern lie well outside the hull, so a body that reaches
        // past 0 or 1 is still marked to its end.
        Lay(r, place, Along(part.outline, -1, NoseMarking), livery.marking, 0.9f);
        // Measured once amidships, so the stripe keeps straight edges while the hull tapers: a
        // half-width of 0.1 gives 0.03 either side of the spine.
        const float stripe = HalfWidthAt(hull, 0.5f) * SpineStripe;
        Lay(r, place, Clipped(Clipped(Along(part.outline, NoseMarking, SternTrim), 0, 1, -stripe), 0, -1, -stripe),
            livery.marking, 0.7f);
        Lay(r, place, Along(part.outline, BandFrom, BandTo), livery.marking, 0.85f);
        Lay(r, place, Along(part.outline, SternTrim, 2), livery.trim, 0.75f);
    } else if (part.kind == PartKind::Wing) {
        // The tips begin at 55 percent of the farthest reach from the spine. Both sides are tried,
        // and a wing that lies on one side leaves nothing on the other.
        float span = 0;
        for (const Point& p : part.outline) span = std::max(span, std::fabs(p.y));
        Lay(r, place, Clipped(part.outline, 0, 1, span * WingTip), livery.marking, 0.9f);
        Lay(r, place, Clipped(part.outline, 0, -1, span * WingTip), livery.marking, 0.9f);
    }
}

// The body's plates, between the panel lines and either side of the spine, each a shade lighter or
// darker than its neighbours, as plates laid one by one are.
void Plating(Raster& r, const Hull& hull, const HullPlace& place, const HullPart& part, uint64_t seed)
{
    if (part.kind != PartKind::Body && part.kind != PartKind::Armour) return;
    // The outer seams lie beyond nose and stern, so n panel lines give n + 1 strips. The lines
    // must run from nose to stern, as a pair in the wrong order encloses nothing.
    std::vector<float> seams{-1};
    seams.insert(seams.end(), hull.panelLines.begin(), hull.panelLines.end());
    seams.push_back(2);
    for (size_t k = 0; k + 1 < seams.size(); ++k)
        for (float side : {-1.0f, 1.0f}) {
            // Spreads a pick of 0 to 1 over -1 to 1: the sign chooses white or black, the size the
            // strength, up to 9 percent. Strip and side together give each plate its own slot
            // number.
            const float shade = Pick(seed, 800 + int(k) * 2 + (side > 0)) * 2 - 1;
            Lay(r, place, Clipped(Along(part.outline, seams[k], seams[k + 1]), 0, side, 0),
                shade > 0 ? FromHex(0xFFFFFF) : FromHex(0x000000), std::fabs(shade) * 0.09f);
        }
}

// A part lit from the upper left as a rounded form (Light.h): a bright edge where it faces the light,
// a dark one where it does not, and inside that a thin rim of cool light from behind.
void PaintPart(Raster& r, const Hull& hull, const HullPlace& place, const HullPart& part, const Livery& livery,
               Rgb colour, uint64_t seed)
{
    const std::vector<Point> outline = Placed(place, part.outline);
    r.FillPolygon(outline, colour);
    // Markings and plates go on before the relief, so that light and shade fall across them as
    // well as across the bare colour.
    Markings(r, hull, place, part, livery);
    Plating(r, hull, place, part, seed);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const Point& p : outline) left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    // The thinner extent sets the depth: a part of 20 by 100 pixels gets 8, one of 60 by 100 would
    // get 24 and is held at 16.
    Relief(r, outline, std::clamp(std::min(right - left, bottom - top) * 0.4f, 1.5f, 16.0f));
    const float middle = (top + bottom) / 2;
    const Point centre{(left + right) / 2, middle};
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        // Picture y grows downwards, so an edge whose midpoint lies above the part's middle counts
        // as lit.
        const bool lit = (a.y + b.y) / 2 < middle;
        r.Line(a, b, 1, lit ? Mix(colour, FromHex(0xFFFFFF), 0.55f) : Scale(colour, 0.35f), lit ? 0.5f : 0.7f);
        if (lit) continue;
        // The rim light, a pixel in from the shadowed edge.
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Leaving out the shortest edges also keeps the division by the length below away from
        // zero.
        if (length < 2) continue;
        Point in{-(b.y - a.y) / length, (b.x - a.x) / length};
        const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The normal may point either way, since a change of direction mirrors the outline and
        // turns its winding round. Flipping it towards the middle keeps the rim light inside the
        // part.
        if (in.x * (centre.x - mid.x) + in.y * (centre.y - mid.y) < 0) in = {-in.x, -in.y};
        r.Line({a.x + in.x * 1.2f, a.y + in.y * 1.2f}, {b.x + in.x * 1.2f, b.y + in.y * 1.2f}, 1, RimLight, 0.4f);
    }
}

void Engines(Raster& r, const Hull& hull, const HullPlace& place, bool flame)
{
    // The floor keeps engines visible on small hulls: 0.02 of 200 pixels gives 4, while 0.02 of 50
    // would give 1 and becomes 1.5.
    const float size = std::max(1.5f, hull.engineSize * place.length);
    for (float y : hull.engines) {
        const Point nozzle = OnPicture(place, {1.0f, y});
        if (flame) {
            // Going against the direction leads away from the nose; with a size of 4 the plume's
            // centre lies 8.8 pixels behind the stern.
            const Point plume{nozzle.x - place.direction * size * 2.2f, nozzle.y};
            GlowEllipse(r, plume, size * 2.2f, 1.8f, 0, EngineFlame, 0.55f);
            Glow(r, {nozzle.x - place.direction * size * 0.6f, nozzle.y}, size * 1.3f, EngineCore, 0.8f);
        } else {
            r.FillRoundedBox({nozzle.x - size * 0.5f, nozzle.y - size * 0.6f, size, size * 1.2f}, size * 0.3f, Metal, Metal);
        }
    }
}

void Turret(Raster& r, Point at, float size, float direction, bool twin)
{
    r.FillCircle({at.x + 1, at.y + 1}, size * 1.05f, FromHex(0x000000), 0.4f);
    r.FillCircle(at, size, FromHex(0x3A404C));
    r.FillCircle({at.x - size * 0.2f, at.y - size * 0.2f}, size * 0.7f, FromHex(0x6A7282));
    const float barrel = size * 2.3f, width = std::max(1.0f, size * 0.3f);
    for (float offset : twin ? std::vector<float>{-size * 0.35f, size * 0.35f} : std::vector<float>{0})
        r.Line({at.x, at.y + offset}, {at.x + direction * barrel, at.y + offset}, width, FromHex(0x2A2E36));
}

void Rack(Raster& r, const HullPlace& place, const Box& rack, float direction)
{
    const Point a = OnPicture(place, {rack.x, rack.y}), b = OnPicture(place, {rack.Right(), rack.Bottom()});
    // With direction 1 the hull's x runs leftwards in the picture, so the corners are sorted to
    // get the box's upper-left one.
    const Box box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    r.FillRoundedBox(box, 1, Metal, Metal, 0.9f);
    // One missile for each 1.2 heights of width: a rack of 40 by 10 pixels holds 3. On very thin
    // racks the divisor stays at 3 pixels, and two are drawn at the least.
    const int missiles = std::max(2, int(box.w / std::max(3.0f, box.h * 1.2f)));
    for (int k = 0; k < missiles; ++k) {
        const float x = box.x + box.w * (float(k) + 0.5f) / float(missiles);
        const float half = box.h * 0.3f;
        r.FillRoundedBox({x - half, box.y + box.h * 0.15f, half * 2, box.h * 0.7f}, half, FromHex(0xE8ECF0), FromHex(0x9AA0AA));
        r.FillCircle({x + direction * half * 0.2f, box.y + box.h * 0.2f}, half * 0.8f, FromHex(0xD8452E));
    }
}

// Dark, ragged holes through a derelict's plating.
void Holes(Raster& r, const Hull& hull, const HullPlace& place, uint64_t seed)
{
    for (int k = 0; k < 6; ++k) {
        const float x = 0.15f + 0.75f * Pick(seed, 700 + k), half = HalfWidthAt(hull, x);
        // The pick becomes -0.7 to 0.7 of the half-width at x, so a hole's centre stays on the
        // body and off its edge.
        const Point at = OnPicture(place, {x, half * (Pick(seed, 710 + k) * 1.4f - 0.7f)});
        const float size = place.length * (0.012f + 0.02f * Pick(seed, 720 + k));
        std::vector<Point> hole;
        for (int i = 0; i < 9; ++i) {
            // Nine corners share the full turn, each at 0.6 to 1.2 of the size, which makes the
            // rim ragged.
            const float a = float(i) / 9 * 6.2832f, reach = size * (0.6f + 0.6f * Pick(seed, 730 + k * 9 + i));
            hole.push_back({at.x + reach * std::cos(a), at.y + reach * std::sin(a)});
        }
        r.FillPolygon(hole, FromHex(0x05070A));
        TraceLoop(r, hole, 1, FromHex(0x7A6A50), 0.5f);
    }
}
} // namespace

Point OnPicture(const HullPlace& place, Point p)
{
    // With the nose at (200, 50), a length of 100 and direction 1, the point (1, 0.2) lands at
    // (100, 70): the ship faces right. Direction -1 mirrors x and leaves y alone.
    return {place.nose.x - place.direction * p.x * place.length, place.nose.y + p.y * place.length};
}

void PaintHull(Raster& r, const Hull& hull, const HullPlace& place, const Livery& livery, uint64_t seed)
{
    const Rgb paint = livery.plating;
    // The plumes go down before the shadow and the parts, so the stern covers their inner ends.
    if (!hull.holed) Engines(r, hull, place, true);
    // One soft shadow, down and to the right.
    for (const HullPart& part : hull.parts) r.FillPolygon(Placed(place, part.outline, 2.5f, 3), FromHex(0x000000), 0.35f);
    int index = 0;
    for (const HullPart& part : hull.parts) {
        // The part's place in the list enters its colour and its seed, so reordering the parts
        // changes how pods and plates look.
        PaintPart(r, hull, place, part, livery, PartColour(part.kind, livery, index, seed), seed + uint64_t(index));
        ++index;
    }
    const float L = place.length;
    // Panel lines across the body and two seams along it, visible at 1:1.
    for (float x : hull.panelLines) {
        const float half = HalfWidthAt(hull, x) * 0.92f;
        r.Line(OnPicture(place, {x, -half}), OnPicture(place, {x, half}), 1, Scale(paint, 0.3f), 0.55f);
    }
    for (const HullPart& part : hull.parts) {
        if (part.kind == PartKind::Deck) {
            // The deck's runway: a dashed middle line and edge lines, with landing lights.
            float y0 = 1e9f, y1 = -1e9f, x0 = 1e9f, x1 = -1e9f;
            for (const Point& p : part.outline) y0 = std::min(y0, p.y), y1 = std::max(y1, p.y), x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            const float mid = (y0 + y1) / 2;
            // Dashes of 0.03 in steps of 0.06; stopping 0.04 before the end keeps the last dash on
            // the deck.
            for (float x = x0 + 0.1f; x < x1 - 0.04f; x += 0.06f)
                r.Line(OnPicture(place, {x, mid}), OnPicture(place, {x + 0.03f, mid}), std::max(1.0f, L * 0.006f), FromHex(0xE8E0B0), 0.75f);
            for (float y : {y0 + (y1 - y0) * 0.1f, y1 - (y1 - y0) * 0.1f})
                r.Line(OnPicture(place, {x0 + 0.08f, y}), OnPicture(place, {x1 - 0.02f, y}), 1, FromHex(0xC8C0A0), 0.45f);
            for (float x = x0 + 0.1f; x < x1; x += 0.1f)
                for (float y : {y0 + (y1 - y0) * 0.04f, y1 - (y1 - y0) * 0.04f}) r.FillCircle(OnPicture(place, {x, y}), 1, FromHex(0xFFE070), 0.9f);
        }
        if (part.kind == PartKind::Pod) {
            // A container's ribs.
            const std::vector<Point> box = Placed(place, part.outline);
            // Takes corners 0 and 1 as the pod's two ends and reads its height from 0 and 2, so
            // the outline must go round the box with its first edge along the hull.
            const float left = std::min(box[0].x, box[1].x), right = std::max(box[0].x, box[1].x);
            for (float x = left + 3; x < right - 1; x += 4) r.Line({x, std::min(box[0].y, box[2].y) + 1}, {x, std::max(box[0].y, box[2].y) - 1}, 1, FromHex(0x000000), 0.25f);
        }
    }
    const float spineHalf = HalfWidthAt(hull, 0.5f);
    // A very slim body, or none amidships, gets no seams, as they would run together.
    if (spineHalf > 0.03f) {
        for (float side : {-0.5f, 0.5f})
            r.Line(OnPicture(place, {0.15f, spineHalf * side}), OnPicture(place, {0.92f, spineHalf * side}), 1, Scale(paint, 0.35f), 0.35f);
        r.Line(OnPicture(place, {0.08f, 0}), OnPicture(place, {0.95f, 0}), 1, Mix(paint, FromHex(0xFFFFFF), 0.4f), 0.3f);
    }
    if (hull.hangar.w > 0) {
        const Point a = OnPicture(place, {hull.hangar.x, hull.hangar.y}), b = OnPicture(place, {hull.hangar.Right(), hull.hangar.Bottom()});
        const Box mouth{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
        r.FillRoundedBox(mouth, 1, FromHex(0x05070C), FromHex(0x0A1018));
        r.FillRoundedBox(mouth.Inset(std::min(mouth.w, mouth.h) * 0.3f), 1, FromHex(0x3A5A70), FromHex(0x1A2A38), 0.6f);
    }
    for (const Box& rack : hull.racks) Rack(r, place, rack, place.direction);
    // A size of 0.02 gives 4 on a hull of 200 pixels, enough for the twin barrels drawn above 3.5;
    // on one of 150 it gives 3 and a single barrel.
    const float turret = std::max(1.6f, hull.turretSize * L);
    for (const Point& t : hull.turrets) Turret(r, OnPicture(place, t), turret, place.direction, turret > 3.5f);
    for (const Point& g : hull.guns) {
        const Point at = OnPicture(place, g);
        r.Line(at, {at.x + place.direction * L * 0.12f, at.y}, std::max(1.0f, L * 0.012f), FromHex(0x2A2E36));
        r.FillCircle(at, std::max(1.0f, L * 0.012f), FromHex(0x4A505C));
    }
    // A negative x marks a hull without a bridge.
    if (hull.bridge.x >= 0) {
        const Point at = OnPicture(place, hull.bridge);
        const float size = std::max(2.0f, hull.bridgeSize * L);
        if (hull.canopy) {
            // A fighter's canopy of glass.
            r.FillRoundedBox({at.x - size * 1.3f, at.y - size * 0.6f, size * 2.6f, size * 1.2f}, size * 0.6f, Glass, Scale(Glass, 0.45f));
            r.FillCircle({at.x - size * 0.4f, at.y - size * 0.25f}, size * 0.25f, FromHex(0xFFFFFF), 0.8f);
        } else {
            // A bridge block with a row of lit windows.
            r.FillRoundedBox({at.x - size + 1.5f, at.y - size * 0.7f + 2, size * 2, size * 1.4f}, size * 0.25f, FromHex(0x000000), FromHex(0x000000), 0.4f);
            r.FillRoundedBox({at.x - size, at.y - size * 0.7f, size * 2, size * 1.4f}, size * 0.25f, Mix(paint, FromHex(0xFFFFFF), 0.35f), Scale(paint, 0.6f));
            // A size of 10 gives int(5.6) = 5 windows, spread from 5 above the middle to 5 below.
            // The minimum of two keeps windows - 1 from being zero.
            const int windows = std::max(2, int(size * 1.4f / 2.5f));
            for (int k = 0; k < windows; ++k)
                r.FillCircle({at.x + place.direction * size * 0.55f, at.y - size * 0.5f + size * float(k) / float(windows - 1)}, std::max(0.6f, size * 0.09f), Glass);
        }
    }
    // Running lights: red to port, green to starboard, on the widest point.
    if (!hull.holed && L > 60) {
        const float half = HalfWidthAt(hull, 0.6f);
        r.FillCircle(OnPicture(place, {0.6f, -half * 0.95f}), 1.2f, FromHex(0xFF4A3A));
        r.FillCircle(OnPicture(place, {0.6f, half * 0.95f}), 1.2f, FromHex(0x4AFF6A));
    }
    if (hull.holed) {
        // A derelict: scorched, holed and lit only by a cold glow that clings to it.
        for (int k = 0; k < 5; ++k) {
            const float x = 0.1f + 0.8f * Pick(seed, 760 + k);
            r.FillCircle(OnPicture(place, {x, HalfWidthAt(hull, x) * (Pick(seed, 770 + k) - 0.5f)}), L * 0.05f, FromHex(0x14181A), 0.55f);
        }
        // The holes follow the scorch marks, so that their edges are not darkened over.
        Holes(r, hull, place, seed);
        // The floor of 0.2 keeps the divisor from zero and the ratio at 5 or less; a breadth of
        // 0.25 gives 1 / 0.55, about 1.8.
        GlowEllipse(r, OnPicture(place, {0.5f, 0}), L * 0.6f, 1 / std::max(0.2f, hull.breadth * 2.2f), 0, FromHex(0x3AD8B0), 0.22f);
    } else {
        // The nozzles go on top of the finished stern, while their flames went beneath it at the
        // start.
        Engines(r, hull, place, false);
        for (float y : hull.engines) Glow(r, OnPicture(place, {1.0f, y}), std::max(2.0f, hull.engineSize * L), EngineCore, 0.6f);
    }
}

// Goes through the same OnPicture as PaintHull, so with the same place the tracing lies on the
// painted ship. Nothing is filled, so parts that overlap show through one another.
void TraceHullFromAbove(Raster& r, const Hull& hull, const HullPlace& place, Rgb line)
{
    for (const HullPart& part : hull.parts) TraceLoop(r, Placed(place, part.outline), 1.1f, line, part.kind == PartKind::Wing ? 0.8f : 1);
    for (float x : hull.panelLines) {
        const float half = HalfWidthAt(hull, x) * 0.9f;
        r.Line(OnPicture(place, {x, -half}), OnPicture(place, {x, half}), 1, line, 0.35f);
    }
    r.Line(OnPicture(place, {0.05f, 0}), OnPicture(place, {0.98f, 0}), 1, line, 0.3f);
    const float turret = std::max(1.5f, hull.turretSize * place.length);
    for (const Point& t : hull.turrets) {
        const Point at = OnPicture(place, t);
        r.RimCircle(at, turret, 1, line);
        r.Line(at, {at.x + place.direction * turret * 2.2f, at.y}, 1, line);
    }
    for (const Point& g : hull.guns) {
        const Point at = OnPicture(place, g);
        r.Line(at, {at.x + place.direction * place.length * 0.12f, at.y}, 1, line);
    }
    for (const Box& rack : hull.racks) {
        const Point a = OnPicture(place, {rack.x, rack.y}), b = OnPicture(place, {rack.Right(), rack.Bottom()});
        // Going round through the two mixed corners gives a proper rectangle whichever way the
        // direction mirrors a and b, so they need no sorting as in Rack.
        TraceLoop(r, std::vector<Point>{a, {b.x, a.y}, b, {a.x, b.y}}, 1, line, 0.8f);
    }
    if (hull.bridge.x >= 0) {
        const Point at = OnPicture(place, hull.bridge);
        const float size = std::max(2.0f, hull.bridgeSize * place.length);
        r.RimRoundedBox({at.x - size, at.y - size * 0.7f, size * 2, size * 1.4f}, size * 0.3f, 1, line);
    }
    if (hull.hangar.w > 0) {
        const Point a = OnPicture(place, {hull.hangar.x, hull.hangar.y}), b = OnPicture(place, {hull.hangar.Right(), hull.hangar.Bottom()});
        TraceLoop(r, std::vector<Point>{a, {b.x, a.y}, b, {a.x, b.y}}, 1, line);
    }
    const float engine = std::max(1.5f, hull.engineSize * place.length);
    for (float y : hull.engines) r.RimCircle(OnPicture(place, {1.0f, y}), engine, 1, line, 0.8f);
}

void TraceHullFromSide(Raster& r, const Hull& hull, const HullPlace& place, Rgb line)
{
    // Seen from the side a part spans its length and its height; the body's height follows its
    // breadth along the hull, so the profile keeps the family's shape.
    const float L = place.length;
    // Height z grows upwards and picture y downwards, hence the minus; z = 0 lies at the nose's y.
    auto at = [&](float x, float z) { return Point{place.nose.x - place.direction * x * L, place.nose.y - z * L}; };
    float topOfHull = 0;
    for (const HullPart& part : hull.parts) {
        float x0 = 1e9f, x1 = -1e9f, widest = 0;
        for (const Point& p : part.outline) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), widest = std::max(widest, std::fabs(p.y));
        // Gathered over all the parts before the loop ends, because panel lines, turrets, tail
        // fin, bridge and racks are placed by it afterwards.
        topOfHull = std::max(topOfHull, part.high);
        if (part.kind == PartKind::Body && widest > 0) {
            std::vector<Point> profile;
            const int samples = 24;
            for (int i = 0; i <= samples; ++i) {
                const float x = x0 + (x1 - x0) * float(i) / float(samples);
                // The power below 1 softens the taper: half the breadth still gives 0.66 of the
                // height. The lower clamp keeps about 0.17 where the width comes out as 0, and the
                // upper one holds a part to its own height where the first body is wider than it.
                const float share = std::pow(std::clamp(HalfWidthAt(hull, x) / widest, 0.05f, 1.0f), 0.6f);
                profile.push_back(at(x, part.high * share));
            }
            // Returns from stern to nose along the underside, so the points go once round and the
            // outline does not cross itself.
            for (int i = samples; i >= 0; --i) {
                const float x = x0 + (x1 - x0) * float(i) / float(samples);
                const float share = std::pow(std::clamp(HalfWidthAt(hull, x) / widest, 0.05f, 1.0f), 0.6f);
                profile.push_back(at(x, part.low * share));
            }
            TraceLoop(r, profile, 1.3f, line, 1);
            continue;
        }
        if (part.kind == PartKind::Warhead) {
            // The tip lies at the end nearer the nose, at height 0.
            TraceLoop(r, {at(x0, 0), at(x1, part.high), at(x1, part.low)}, 1.3f, line, 1);
            continue;
        }
        if (part.kind == PartKind::Fin) {
            TraceLoop(r, {at(x0, 0), at(x1 - 0.02f, part.high), at(x1, part.high), at(x1, 0)}, 1.1f, line, 0.85f);
            continue;
        }
        TraceLoop(r, {at(x0, part.low), at(x1, part.low), at(x1, part.high), at(x0, part.high)}, part.kind == PartKind::Wing ? 1 : 1.2f, line,
             part.kind == PartKind::Wing ? 0.7f : 0.9f);
    }
    for (float x : hull.panelLines) r.Line(at(x, topOfHull * 0.7f), at(x, -topOfHull * 0.7f), 1, line, 0.3f);
    // Stays in hull units, without the pixel floor of the other views, because at does the
    // scaling.
    const float turret = hull.turretSize;
    // A turret's y is not used, so two standing abreast fall on one another in this view.
    for (const Point& t : hull.turrets) {
        const float base = topOfHull * 0.9f;
        TraceLoop(r, {at(t.x - turret, base), at(t.x - turret * 0.6f, base + turret * 0.9f), at(t.x + turret * 0.6f, base + turret * 0.9f), at(t.x + turret, base)}, 1, line, 0.9f);
        r.Line(at(t.x, base + turret * 0.5f), at(t.x - turret * 2.4f, base + turret * 0.55f), 1, line);
    }
    // The fin stands at a fixed place near the stern. Its foot starts below the top of the hull,
    // so that no gap shows beneath it.
    if (hull.tailFin > 0)
        TraceLoop(r, {at(0.72f, topOfHull * 0.8f), at(0.86f, topOfHull + hull.tailFin), at(0.94f, topOfHull + hull.tailFin), at(0.97f, topOfHull * 0.6f)}, 1.2f, line, 1);
    if (hull.bridge.x >= 0 && hull.canopy) {
        // A canopy: a low bubble of glass on the spine.
        const float size = hull.bridgeSize * 1.6f, base = topOfHull * 0.8f;
        std::vector<Point> bubble;
        for (int k = 0; k <= 12; ++k) {
            // Thirteen points over half a turn, from the stern side to the nose side; the factor
            // 0.55 below flattens the arch into a low bubble.
            const float a = 3.14159f * float(k) / 12;
            bubble.push_back(at(hull.bridge.x + size * std::cos(a), base + size * 0.55f * std::sin(a)));
        }
        TraceLoop(r, bubble, 1.2f, line, 1);
    } else if (hull.bridge.x >= 0) {
        // The wall towards the nose is upright and the rear one leans in by 0.3 of the size.
        const float size = hull.bridgeSize, base = topOfHull * 0.85f;
        TraceLoop(r, {at(hull.bridge.x + size, base), at(hull.bridge.x + size * 0.7f, base + size * 1.6f), at(hull.bridge.x - size, base + size * 1.6f), at(hull.bridge.x - size, base)}, 1.2f, line, 1);
        for (int k = 0; k < 3; ++k) r.FillCircle(at(hull.bridge.x - size * 0.6f + size * 0.5f * float(k), base + size * 1.2f), 1, line, 0.8f);
    }
    for (const Box& rack : hull.racks)
        TraceLoop(r, {at(rack.x, -topOfHull * 0.6f), at(rack.Right(), -topOfHull * 0.6f), at(rack.Right(), -topOfHull * 0.6f - 0.03f), at(rack.x, -topOfHull * 0.6f - 0.03f)}, 1, line, 0.7f);
    // One nozzle on the axis is traced however many engines the hull lists; it flares to 1.3 times
    // its size behind the stern.
    const float engine = std::max(0.01f, hull.engineSize);
    TraceLoop(r, {at(1.0f, engine), at(1.0f + engine * 0.8f, engine * 1.3f), at(1.0f + engine * 0.8f, -engine * 1.3f), at(1.0f, -engine)}, 1.2f, line, 1);
}

#include "Ships.h"

#include "Manifest.h"
#include "Seeded.h"
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Half-widths of the hull from nose (0) to stern (1), as fractions of the length.
std::vector<Point> Profile(const std::string& family, uint64_t seed, bool station)
{
    if (station) return {{0, 0.35f}, {0.15f, 0.5f}, {0.5f, 0.5f}, {0.85f, 0.5f}, {1, 0.35f}};
    const float wing = 0.18f + 0.22f * Pick(seed, 1), at = 0.45f + 0.25f * Pick(seed, 2), body = 0.07f + 0.06f * Pick(seed, 3);
    if (family == "outerrim")  // blocky: straight steps
        return {{0, body * 0.6f}, {0.25f, body}, {0.25f, body * 1.6f}, {at, body * 1.6f}, {at, wing}, {at + 0.2f, wing}, {at + 0.2f, body * 1.4f}, {1, body * 1.4f}};
    if (family == "coalition")  // an arrowhead with forward-swept wings
        return {{0, 0.01f}, {0.35f, body}, {at - 0.1f, wing}, {at + 0.05f, wing * 0.8f}, {at, body * 1.2f}, {1, body}};
    if (family == "dedivez")  // crescents: curved, wide and thin
        return {{0, 0.02f}, {0.15f, body * 1.5f}, {0.4f, wing * 0.8f}, {0.7f, wing * 1.2f}, {0.85f, wing * 0.6f}, {0.8f, body}, {1, body * 0.8f}};
    if (family == "pirate")  // spiky: a patched hull with a forked stern
        return {{0, 0.03f}, {0.3f, body}, {0.42f, wing * 0.6f}, {0.5f, body * 1.2f}, {at + 0.15f, wing}, {0.85f, body * 1.3f}, {1, wing * 0.7f}};
    // federation: smooth, a long tapered nose and swept wings
    return {{0, 0.01f}, {0.3f, body}, {at, body * 1.3f}, {at + 0.22f, wing}, {at + 0.3f, wing * 0.9f}, {at + 0.2f, body * 1.2f}, {1, body * 1.1f}};
}

struct Placement {
    Point nose;      // where the nose is
    float length;    // along the heading
    float direction; // +1 nose to the right, -1 to the left
};

std::vector<Point> Outline(const std::vector<Point>& profile, const Placement& p)
{
    std::vector<Point> points;
    for (const Point& q : profile) points.push_back({p.nose.x - p.direction * q.x * p.length, p.nose.y - q.y * p.length});
    for (auto it = profile.rbegin(); it != profile.rend(); ++it)
        points.push_back({p.nose.x - p.direction * it->x * p.length, p.nose.y + it->y * p.length});
    return points;
}

void Hull(Raster& r, const std::vector<Point>& profile, const Placement& p, Rgb paint, int size, bool wire, bool station)
{
    const Rgb line = FromHex(0x5FE0FF);
    if (station) {
        // A ring station: a hub, spokes and a lit outer ring.
        const Point centre{p.nose.x - p.direction * p.length / 2, p.nose.y};
        const float radius = p.length / 2;
        if (!wire) r.FillCircle({centre.x + 2, centre.y + 2}, radius, {0, 0, 0}, 0.5f);
        r.RimCircle(centre, radius, std::max(2.0f, radius * 0.16f), wire ? line : paint);
        for (int k = 0; k < 4; ++k) {
            const float a = 0.785f + 1.5708f * float(k);
            r.Line(centre, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, std::max(1.0f, radius * 0.06f),
                   wire ? line : Scale(paint, 0.8f));
        }
        if (wire) r.RimCircle(centre, radius * 0.3f, 1.2f, line);
        else r.FillCircle(centre, radius * 0.3f, Scale(paint, 1.1f));
        if (!wire) r.FillCircle({centre.x - radius * 0.1f, centre.y - radius * 0.1f}, radius * 0.1f, FromHex(0x9FE8FF));
        return;
    }
    const std::vector<Point> outline = Outline(profile, p);
    if (wire) {
        for (size_t i = 0; i < outline.size(); ++i) r.Line(outline[i], outline[(i + 1) % outline.size()], 1.2f, line);
        r.Line(p.nose, {p.nose.x - p.direction * p.length, p.nose.y}, 1, line, 0.6f);
        for (int k = 1; k < 4; ++k) {
            const float x = p.nose.x - p.direction * p.length * float(k) / 4;
            r.Line({x, p.nose.y - p.length * 0.05f}, {x, p.nose.y + p.length * 0.05f}, 1, line, 0.6f);
        }
        return;
    }
    // The stern's engine glow first, then the hull lit from the upper left.
    const Point stern{p.nose.x - p.direction * p.length * 1.0f, p.nose.y};
    if (!station) {
        r.FillCircle({stern.x - p.direction * 2, stern.y}, p.length * 0.07f + 1.5f, FromHex(0xFF9A3C), 0.55f);
        r.FillCircle({stern.x - p.direction * 1, stern.y}, p.length * 0.04f + 1, FromHex(0xFFE0A0), 0.9f);
    }
    std::vector<Point> shadow = outline;
    for (Point& q : shadow) q.x += 2, q.y += 2;
    r.FillPolygon(shadow, {0, 0, 0}, 0.5f);
    r.FillPolygon(outline, Scale(paint, 0.55f));
    // The lit upper half.
    std::vector<Point> upper;
    for (size_t i = 0; i < outline.size() / 2; ++i) upper.push_back(outline[i]);
    upper.push_back({stern.x, stern.y});
    r.FillPolygon(upper, Scale(paint, 0.95f), 0.8f);
    // Panel lines across the hull and a spine.
    for (int k = 1; k <= 2 + size; ++k) {
        const float x = p.nose.x - p.direction * p.length * float(k) / float(3 + size);
        r.Line({x, p.nose.y - p.length * 0.04f}, {x, p.nose.y + p.length * 0.04f}, 1, Scale(paint, 0.3f), 0.7f);
    }
    r.Line({p.nose.x - p.direction * p.length * 0.1f, p.nose.y}, {stern.x, stern.y}, 1, Scale(paint, 1.3f), 0.35f);
    // Hardpoints by class and the bridge's light.
    for (int k = 0; k < size; ++k) {
        const float x = p.nose.x - p.direction * p.length * (0.35f + 0.1f * float(k));
        r.FillCircle({x, p.nose.y - p.length * 0.06f}, 1.2f + float(size) * 0.3f, FromHex(0x2A2E38));
        r.FillCircle({x, p.nose.y + p.length * 0.06f}, 1.2f + float(size) * 0.3f, FromHex(0x2A2E38));
    }
    r.FillCircle({p.nose.x - p.direction * p.length * 0.22f, p.nose.y}, std::max(1.2f, p.length * 0.025f), FromHex(0x9FE8FF));
}

constexpr int LastGunLook = 8;

// The shots of the gun models, one look each: twin tracers (1, 2 the wider spread), a red laser (3),
// green plasma bolts (4), a blue ion beam (5), a violet disruptor (6), flak (7) and a white lance (8).
void Shots(Raster& r, Point muzzle, float direction, int look)
{
    const float w = float(r.Width()), h = float(r.Height());
    const float end = direction > 0 ? w : 0;
    static const uint32_t colours[LastGunLook] = {0xFFE070, 0xFFE070, 0xFF4A3A, 0x6AF06A, 0x5AC8FF, 0xC86AFF, 0xFFA040, 0xF4F8FF};
    const Rgb colour = FromHex(colours[look - 1]);
    auto along = [&](float t, float rise) { return Point{muzzle.x + (end - muzzle.x) * t, muzzle.y + rise * t}; };
    switch (look) {
    case 4:  // bolts
        for (int k = 1; k <= 4; ++k) {
            r.FillCircle(along(0.22f * float(k), 0), 3.5f, colour, 0.5f);
            r.FillCircle(along(0.22f * float(k), 0), 2, FromHex(0xE8FFE8));
        }
        break;
    case 7:  // flak
        for (int k = 0; k < 9; ++k) {
            const Point from = along(0.1f * float(k + 1), (float(k % 3) - 1) * h * 0.25f);
            r.Line(from, {from.x + direction * 8, from.y}, 2, colour, 0.9f);
        }
        break;
    case 3:
    case 5:
    case 6:
    case 8: {
        const float width = look == 8 ? 6 : look == 5 ? 4 : 2.5f;
        r.Line(muzzle, along(1, 0), width + 4, colour, 0.35f);
        r.Line(muzzle, along(1, 0), width, Mix(colour, FromHex(0xFFFFFF), 0.5f));
        break;
    }
    default:
        for (float s : {-1.0f, 1.0f}) r.Line(muzzle, along(1, s * h * (look == 1 ? 0.24f : 0.48f)), 2, colour, 0.9f);
    }
    r.FillCircle(muzzle, 4, Mix(colour, FromHex(0xFFFFFF), 0.6f));
}

// A missile in flight seen from the side: body, nose, fins and its flame, striped by its type.
void Missile(Raster& r, uint64_t seed, float direction)
{
    const float w = float(r.Width()), h = float(r.Height());
    const bool stubby = w < h * 1.5f;  // a mine or a short-range rocket in a square panel
    const float length = w * (stubby ? 0.6f : 0.72f), radius = h * (stubby ? 0.16f : 0.09f + 0.04f * Pick(seed, 1));
    const float tail = w / 2 - direction * length / 2, nose = w / 2 + direction * length / 2, y = h / 2;
    auto x = [&](float t) { return tail + (nose - tail) * t; };
    r.FillCircle({tail - direction * radius * 1.5f, y}, radius * 2.2f, FromHex(0xFF9A3C), 0.45f);
    r.Line({tail, y}, {tail - direction * length * 0.35f, y}, radius * 1.2f, FromHex(0xFFE0A0), 0.8f);
    const Rgb body = Mix(FromHex(0xB8BEC8), FromHex(0x6A7280), Pick(seed, 2));
    for (float side : {-1.0f, 1.0f})  // fins
        r.FillPolygon({{x(0.02f), y}, {x(0.2f), y}, {x(0.04f), y + side * radius * 2.4f}, {x(-0.02f), y + side * radius * 2.4f}}, Scale(body, 0.6f));
    r.FillRoundedBox({std::min(x(0), x(0.8f)), y - radius, length * 0.8f, radius * 2}, radius * 0.4f, Scale(body, 1.2f), Scale(body, 0.6f));
    r.FillPolygon({{x(0.8f), y - radius}, {x(1), y}, {x(0.8f), y + radius}}, Mix(FromHex(0xD83A2E), FromHex(0xF0C850), Pick(seed, 3)));
    const float band = 0.3f + 0.35f * Pick(seed, 4);
    r.Line({x(band), y - radius}, {x(band), y + radius}, std::max(2.0f, length * 0.04f), Mix(FromHex(0xF0C850), FromHex(0x3A80E0), Pick(seed, 5)));
}

// A blip of the fleet battle's map or the campaign's: a flat silhouette in the side's colour on
// black, ringed in white when selected.
void Blip(Raster& r, const std::vector<Point>& profile, const std::string& shape, int count, float direction, Rgb colour, bool selected)
{
    const float w = float(r.Width()), h = float(r.Height());
    if (selected) r.RimRoundedBox({0, 0, w, h}, 3, 1.5f, FromHex(0xFFFFFF), 0.9f);
    const Point centre{w / 2, h / 2};
    if (shape == "system") {
        for (int orbit = 1; orbit <= 3; ++orbit) {
            const float radius = std::min(w, h) * 0.15f * float(orbit);
            r.RimCircle(centre, radius, 1, colour, 0.6f);
            const float a = 0.8f + 2.1f * float(orbit);
            r.FillCircle({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, std::max(2.0f, std::min(w, h) * 0.04f), colour);
        }
        r.FillCircle(centre, std::min(w, h) * 0.09f, FromHex(0xFFE080));
        return;
    }
    if (shape == "station") {
        const float radius = std::min(w, h) * 0.36f;
        r.RimCircle(centre, radius, std::max(2.0f, radius * 0.25f), colour);
        r.FillCircle(centre, radius * 0.35f, colour);
        for (int k = 0; k < 4; ++k) {
            const float a = 0.785f + 1.5708f * float(k);
            r.Line(centre, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, 1.5f, colour);
        }
        return;
    }
    const float each = count > 1 ? w * 0.42f : w * 0.8f;
    for (int k = 0; k < count; ++k) {
        const float row = float((k + 1) / 2), side = k % 2 ? -1.0f : 1.0f;
        const Point nose{centre.x + direction * (each / 2 - row * each * 0.45f), centre.y + (k == 0 ? 0 : side * row * h * 0.3f)};
        const std::vector<Point> outline = Outline(profile, {nose, each, direction});
        r.FillPolygon(outline, Scale(colour, 0.75f));
        for (size_t i = 0; i < outline.size(); ++i) r.Line(outline[i], outline[(i + 1) % outline.size()], 1, Mix(colour, FromHex(0xFFFFFF), 0.4f));
    }
}

void Starfield(Raster& r, uint64_t seed)
{
    const int stars = r.Width() * r.Height() / 220;
    for (int i = 0; i < stars; ++i)
        r.Blend(int(Pick(seed, 100 + 3 * i) * float(r.Width())), int(Pick(seed, 101 + 3 * i) * float(r.Height())), FromHex(0xC0D0FF),
                0.2f + 0.6f * Pick(seed, 102 + 3 * i));
}
} // namespace

Raster Ship(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    const std::string view = order.Option("view", "combat"), family = order.Option("faction", "federation");
    const bool wire = view == "wire", station = order.Has("station");
    const uint64_t seed = Fingerprint(family + order.Option("seed", order.name));
    const float direction = order.Option("facing", "right") == "left" ? -1.0f : 1.0f;
    const int count = std::clamp(std::stoi(order.Option("count", "1")), 1, 9);
    const Rgb ground = order.Has("ground") ? FromHex(uint32_t(std::stoul(order.Option("ground"), nullptr, 16))) : Rgb{};
    Raster r(order.width, order.height, wire ? FromHex(0x06121E) : ground);
    if (order.Has("missile")) {
        Missile(r, seed, direction);
        return r;
    }
    if (view == "icon") {
        const Rgb colour = order.Option("colour") == "red" ? FromHex(0xFF5A48) : FromHex(0x4AA8FF);
        Blip(r, Profile(family, seed, false), order.Option("shape", "ship"), count, direction, colour, order.Option("look") == "on");
        return r;
    }
    if (wire) {
        for (float x = 0; x < w; x += 12) r.Line({x, 0}, {x, h}, 1, FromHex(0x1A3A50), 0.5f);
        for (float y = 0; y < h; y += 12) r.Line({0, y}, {w, y}, 1, FromHex(0x1A3A50), 0.5f);
    } else if (view == "scene") {
        Starfield(r, seed);
    }
    const int size = std::clamp(std::stoi(order.Option("size", "2")), 1, 5);
    // A corvette is half again a fighter; a battleship fills the picture.
    const float share = (0.4f + 0.12f * float(size - 1)) * (view == "scene" ? 0.75f : 1.0f);
    float length = station ? std::min(w, h) * 0.8f : std::min(w * share, h * 1.6f * share);
    const Rgb paint = order.Has("paint") ? FromHex(uint32_t(std::stoul(order.Option("paint"), nullptr, 16)))
                                         : Mix(Style::FactionColour(family), FromHex(0x9AA0AA), 0.35f);
    const std::vector<Point> profile = Profile(family, seed, station);
    // A wide-winged hull is shortened until its wings fit the picture.
    float widest = 0;
    for (const Point& q : profile) widest = std::max(widest, q.y);
    if (!station && widest > 0) length = std::min(length, h * 0.4f / widest);
    for (int k = 0; k < count; ++k) {
        // A formation: a wedge of smaller hulls.
        const float row = float((k + 1) / 2), side = k % 2 ? -1.0f : 1.0f;
        const float each = count > 1 ? std::min(w, h * 1.6f) * 0.3f : length;
        const float lead = count > 1 ? each * 0.4f : 0.0f;  // a wedge's leader flies ahead of the middle
        const Point nose{w / 2 + direction * (each / 2 + lead - row * each * 0.5f),
                         h / 2 + (k == 0 ? 0 : side * row * h * 0.18f)};
        Hull(r, profile, {nose, each, direction}, paint, size, wire, station);
    }
    const std::string state = order.Option("state");
    const Point centre{w / 2, h / 2};
    if (state == "shield") {
        r.GlowRoundedBox({centre.x - length * 0.55f, centre.y - length * 0.3f, length * 1.1f, length * 0.6f}, length * 0.3f, 6,
                         FromHex(0x49B6F2), 0.6f);
        r.RimRoundedBox({centre.x - length * 0.55f, centre.y - length * 0.3f, length * 1.1f, length * 0.6f}, length * 0.3f, 2,
                        FromHex(0x9FE8FF), 0.8f);
    } else if (state.rfind("fire", 0) == 0) {
        Shots(r, {w / 2 + direction * length / 2, h / 2}, direction, std::clamp(std::stoi(state.substr(4)), 1, LastGunLook));
    }
    return r;
}

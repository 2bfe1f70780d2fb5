#include "Icon.h"

#include "Raster.h"
#include "Seeded.h"
#include "Style.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Margin = 0.04f;      // the theme's icons leave a little air around the tile
constexpr float Corner = 0.2f;
const Point PlanetCentre{0.63f, 0.65f};
constexpr float PlanetRadius = 0.22f;
constexpr float RingTilt = -0.35f;   // radians: the ring leans towards the ship's course
const Rgb PlanetLit = FromHex(0xF2B35A);
const Rgb PlanetNight = FromHex(0x3A1E1A);
const Rgb RingColour = FromHex(0xE8D6A8);

Box Tile(float s)
{
    return {s * Margin, s * Margin, s * (1 - 2 * Margin), s * (1 - 2 * Margin)};
}

void Stars(Raster& r, float s)
{
    const int count = s >= 64 ? 14 : s >= 32 ? 6 : 0;
    for (int i = 0; i < count; ++i) {
        // Kept to the upper right and lower left, clear of the ship and the planet.
        const float a = Pick(7, 3 * i), b = Pick(7, 3 * i + 1);
        const Point at = i % 2 ? Point{0.55f + 0.33f * a, 0.12f + 0.28f * b} : Point{0.12f + 0.28f * a, 0.55f + 0.33f * b};
        const float bright = 0.35f + 0.6f * Pick(7, 3 * i + 2);
        r.FillCircle({at.x * s, at.y * s}, std::max(0.5f, s / 200), FromHex(0xDCE6FF), bright);
    }
}

// Half of the ring: the far half passes behind the planet, the near half in front of it.
void RingHalf(Raster& r, float s, bool nearHalf)
{
    const float width = std::max(1.0f, s / 40), across = PlanetRadius * 1.38f, deep = PlanetRadius * 0.36f;
    const int steps = 48;
    Point last{};
    for (int k = 0; k <= steps; ++k) {
        const float t = float(M_PI) * float(k) / float(steps) + (nearHalf ? 0 : float(M_PI));
        const float x = across * std::cos(t), y = deep * std::sin(t);
        const Point p{(PlanetCentre.x + x * std::cos(RingTilt) - y * std::sin(RingTilt)) * s,
                      (PlanetCentre.y + x * std::sin(RingTilt) + y * std::cos(RingTilt)) * s};
        if (k > 0) r.Line(last, p, width, RingColour);
        last = p;
    }
}

// A sphere lit from the upper left, its edge anti-aliased.
void Planet(Raster& r, float s)
{
    const float cx = PlanetCentre.x * s, cy = PlanetCentre.y * s, radius = PlanetRadius * s;
    const float lx = -0.55f, ly = -0.6f, lz = 0.58f;
    for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y) {
        for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
            const float dx = (float(x) + 0.5f - cx) / radius, dy = (float(y) + 0.5f - cy) / radius;
            const float d = std::hypot(dx, dy);
            const float coverage = std::clamp((1 - d) * radius + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const float dz = std::sqrt(std::max(0.0f, 1 - d * d));
            const float light = std::clamp(dx * lx + dy * ly + dz * lz, 0.0f, 1.0f);
            // Bands of cloud across the face, and a thin bright air at the lit edge.
            const float band = 0.9f + 0.1f * std::sin(dy * 11 + dx * 2);
            Rgb colour = Scale(Mix(PlanetNight, PlanetLit, std::pow(light, 0.8f)), band);
            colour = Mix(colour, FromHex(0xFFE8C0), std::clamp((d - 0.86f) * 6, 0.0f, 1.0f) * light);
            r.Blend(x, y, colour, coverage);
        }
    }
}

// The ship seen from above, nose towards the upper right, engines burning.
void Ship(Raster& r, float s)
{
    // Half-widths of the hull from nose (0) to stern (1), as fractions of its length.
    const std::vector<Point> profile = {{0, 0.01f},     {0.28f, 0.08f}, {0.5f, 0.11f}, {0.72f, 0.34f},
                                        {0.84f, 0.33f}, {0.76f, 0.1f},  {1, 0.09f}};
    const float length = 0.56f * s, heading = -0.72f;  // radians: up and to the right
    const Point nose{0.64f * s, 0.16f * s};
    const float ax = std::cos(heading), ay = std::sin(heading);  // along the hull, stern to nose
    auto at = [&](float along, float side) {
        return Point{nose.x - ax * along * length - ay * side * length, nose.y - ay * along * length + ax * side * length};
    };
    const Point stern = at(1, 0);
    r.FillCircle(at(1.03f, 0), length * 0.085f, FromHex(0xFF9A3C), 0.8f);
    r.FillCircle(at(1.02f, 0), length * 0.05f, FromHex(0xFFF0C8));

    std::vector<Point> left, right;
    for (const Point& q : profile) left.push_back(at(q.x, -q.y)), right.push_back(at(q.x, q.y));
    std::vector<Point> hull = left;
    hull.insert(hull.end(), right.rbegin(), right.rend());
    // The federation's blue, lightened to stand out against the dark tile.
    const Rgb paint = Mix(Style::FactionColour("federation"), FromHex(0xC8D2E0), 0.45f);
    std::vector<Point> shadow = hull;
    for (Point& q : shadow) q.x += s / 64, q.y += s / 64;
    r.FillPolygon(shadow, {0, 0, 0}, 0.45f);
    r.FillPolygon(hull, Scale(paint, 0.6f));
    // The half towards the light, lit.
    std::vector<Point> litHalf = left;
    litHalf.push_back(stern);
    r.FillPolygon(litHalf, Scale(paint, 1.05f), 0.85f);
    if (s >= 32) r.Line(at(0.1f, 0), stern, std::max(1.0f, s / 128), Scale(paint, 1.4f), 0.4f);
    r.FillCircle(at(0.24f, 0), std::max(0.8f, length * 0.03f), FromHex(0x9FE8FF));
}
} // namespace

std::vector<uint32_t> DrawIcon(int size)
{
    const float s = float(size);
    const Box tile = Tile(s);
    const float radius = Corner * s, rim = std::max(1.0f, s / 64);
    Raster picture(size, size, Rgb{});
    picture.FillRoundedBox(tile, radius, Style::GlassTop, Style::Page);
    Stars(picture, s);
    if (size >= 24) RingHalf(picture, s, false);
    Planet(picture, s);
    if (size >= 24) RingHalf(picture, s, true);
    Ship(picture, s);
    picture.RimRoundedBox(tile, radius, rim, Style::PanelRim);
    picture.RimRoundedBox(tile.Inset(rim), radius - rim, rim, Style::Highlight, 0.12f);

    // The tile's own coverage is the picture's opacity; the colours drawn over black are divided by it.
    Raster mask(size, size, Rgb{});
    mask.FillRoundedBox(tile, radius, {255, 255, 255}, {255, 255, 255});
    std::vector<uint32_t> pixels(size_t(size) * size_t(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float alpha = mask.At(x, y).r / 255;
            const Rgb c = alpha > 0 ? Scale(picture.At(x, y), 1 / alpha) : Rgb{};
            pixels[size_t(y) * size_t(size) + size_t(x)] = uint32_t(std::lround(alpha * 255)) << 24 |
                                                           uint32_t(std::lround(c.r)) << 16 |
                                                           uint32_t(std::lround(c.g)) << 8 | uint32_t(std::lround(c.b));
        }
    }
    return pixels;
}

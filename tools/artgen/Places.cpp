#include "Places.h"

#include "Manifest.h"
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct Surface {
    Rgb low, high, air;  // two ground colours mixed by the noise, and the atmosphere's halo
    float frequency;     // how fine the surface's features are
    bool bands;          // a gas giant's latitude bands
};

const std::map<std::string, Surface>& Surfaces()
{
    static const std::map<std::string, Surface> surfaces = {
        {"rock", {FromHex(0x5A5048), FromHex(0x9A8C7A), FromHex(0x9AA0B0), 3.0f, false}},
        {"desert", {FromHex(0xB07A3A), FromHex(0xE8C27A), FromHex(0xF0C890), 2.5f, false}},
        {"red", {FromHex(0x7A2A18), FromHex(0xD0643A), FromHex(0xE08A60), 3.0f, false}},
        {"earth", {FromHex(0x1C4E9A), FromHex(0x4E9A48), FromHex(0x8CC8FF), 2.2f, false}},
        {"ocean", {FromHex(0x0E3C7A), FromHex(0x2E7AC0), FromHex(0x8CC8FF), 2.0f, false}},
        {"jungle", {FromHex(0x1E5A22), FromHex(0x6AAA3A), FromHex(0xA8E8A0), 3.0f, false}},
        {"ice", {FromHex(0x9AB8D0), FromHex(0xF2F8FF), FromHex(0xD0F0FF), 2.5f, false}},
        {"toxic", {FromHex(0x5A7A1A), FromHex(0xC8D83A), FromHex(0xD8F060), 3.0f, false}},
        {"dark", {FromHex(0x24222E), FromHex(0x5E5A70), FromHex(0x8A80B0), 3.5f, false}},
        {"gas", {FromHex(0x9A6A40), FromHex(0xE8D0A8), FromHex(0xF0D8B0), 1.2f, true}},
        {"ringed", {FromHex(0xB09060), FromHex(0xF0E0B0), FromHex(0xF8E8C0), 1.2f, true}},
        {"moon", {FromHex(0x6A6A6E), FromHex(0xB8B8BC), FromHex(0x000000), 4.0f, false}},
        {"base", {FromHex(0x4A4440), FromHex(0x8A8078), FromHex(0xE05040), 4.0f, false}},
    };
    return surfaces;
}

// Smooth value noise over space, seeded by the picture's name.
float Lattice(int x, int y, int z, uint64_t seed)
{
    uint64_t h = seed ^ (uint64_t(uint32_t(x)) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(uint32_t(y)) * 0xC2B2AE3D27D4EB4Full) ^
                 (uint64_t(uint32_t(z)) * 0x165667B19E3779F9ull);
    h ^= h >> 29, h *= 0xBF58476D1CE4E5B9ull, h ^= h >> 32;
    return float(h & 0xFFFF) / 65535.0f;
}

float Noise(float x, float y, float z, uint64_t seed)
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y)), iz = int(std::floor(z));
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = smooth(x - float(ix)), fy = smooth(y - float(iy)), fz = smooth(z - float(iz));
    float result = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const int dx = corner & 1, dy = corner >> 1 & 1, dz = corner >> 2 & 1;
        const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy) * (dz ? fz : 1 - fz);
        result += weight * Lattice(ix + dx, iy + dy, iz + dz, seed);
    }
    return result;
}

float Fractal(float x, float y, float z, uint64_t seed)
{
    float sum = 0, amplitude = 0.5f, scale = 1;
    for (int octave = 0; octave < 4; ++octave, amplitude *= 0.5f, scale *= 2)
        sum += amplitude * Noise(x * scale, y * scale, z * scale, seed + uint64_t(octave));
    return sum / 0.9375f;
}

void Starfield(Raster& r, uint64_t seed)
{
    const int stars = r.Width() * r.Height() / 180;
    for (int i = 0; i < stars; ++i) {
        const float x = Lattice(i, 1, 0, seed) * float(r.Width()), y = Lattice(i, 2, 0, seed) * float(r.Height());
        const float bright = Lattice(i, 3, 0, seed);
        r.Blend(int(x), int(y), Mix(FromHex(0x8090C0), FromHex(0xFFFFFF), bright), 0.3f + 0.7f * bright * bright);
    }
}

// The light from the upper left, a little towards the viewer.
const float LightX = -0.55f, LightY = -0.6f, LightZ = 0.58f;

void Sphere(Raster& r, Point centre, float radius, const Surface& surface, uint64_t seed)
{
    // The halo first, then the lit ground over it.
    if (surface.air.r + surface.air.g + surface.air.b > 0)
        r.GlowRoundedBox({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, std::max(1.5f, radius * 0.12f),
                         surface.air, 0.55f);
    const int x0 = std::max(0, int(centre.x - radius) - 1), x1 = std::min(r.Width(), int(centre.x + radius) + 2);
    const int y0 = std::max(0, int(centre.y - radius) - 1), y1 = std::min(r.Height(), int(centre.y + radius) + 2);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float dx = (float(x) + 0.5f - centre.x) / radius, dy = (float(y) + 0.5f - centre.y) / radius;
            const float d2 = dx * dx + dy * dy;
            const float coverage = std::clamp((1 - std::sqrt(d2)) * radius + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            const float dz = std::sqrt(std::max(0.0f, 1 - d2));
            float ground;
            if (surface.bands)
                ground = 0.5f + 0.5f * std::sin(dy * 9 + 2.5f * Fractal(dx * 1.5f, dy * 6, dz * 1.5f, seed));
            else
                ground = Fractal(dx * surface.frequency + 10, dy * surface.frequency + 10, dz * surface.frequency + 10, seed);
            Rgb colour = Mix(surface.low, surface.high, std::clamp((ground - 0.3f) * 2.2f, 0.0f, 1.0f));
            const float light = std::max(0.0f, dx * LightX + dy * LightY + dz * LightZ);
            colour = Scale(colour, 0.08f + 1.05f * light);
            const float rim = std::pow(1 - dz, 3.0f);
            colour = Mix(colour, surface.air, std::min(0.6f, rim * (0.3f + light)));
            r.Blend(x, y, colour, coverage);
        }
}

void Rings(Raster& r, Point centre, float radius, Rgb colour, bool front)
{
    // An ellipse band tilted flat; the half behind the planet is drawn before it, the front half after.
    const float outer = radius * 1.9f, inner = radius * 1.35f, squash = 0.32f;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            const float dx = float(x) + 0.5f - centre.x, dy = (float(y) + 0.5f - centre.y) / squash;
            if ((dy > 0) != front) continue;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < inner || d > outer) continue;
            const float band = 0.55f + 0.45f * std::sin(d / radius * 14);
            r.Blend(x, y, colour, 0.75f * band * std::min(1.0f, std::min(d - inner, outer - d)));
        }
}

void Sun(Raster& r, Point centre, float radius)
{
    r.GlowRoundedBox({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, radius * 0.45f, FromHex(0xFFB040), 0.9f);
    r.FillCircle(centre, radius, FromHex(0xFFD060));
    r.FillCircle({centre.x - radius * 0.15f, centre.y - radius * 0.15f}, radius * 0.7f, FromHex(0xFFF0B0), 0.8f);
}

void Wormhole(Raster& r, Point centre, float radius, uint64_t seed)
{
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            const float dx = float(x) + 0.5f - centre.x, dy = float(y) + 0.5f - centre.y;
            const float d = std::sqrt(dx * dx + dy * dy) / radius;
            if (d > 1.15f) continue;
            const float angle = std::atan2(dy, dx) + 3.0f / (d + 0.25f);
            const float swirl = 0.5f + 0.5f * std::sin(angle * 3 + Noise(dx * 0.1f, dy * 0.1f, 0, seed) * 2);
            const Rgb colour = Mix(FromHex(0x6A2AC0), FromHex(0x40E0F0), swirl);
            const float fade = std::clamp(1.15f - d, 0.0f, 1.0f) * std::clamp(d * 3, 0.0f, 1.0f);
            r.Blend(x, y, colour, fade);
        }
    r.FillCircle(centre, radius * 0.2f, FromHex(0x000000), 0.9f);
}

void Asteroids(Raster& r, const Box& area, uint64_t seed)
{
    const Surface& rock = Surfaces().at("rock");
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        const float size = std::min(area.w, area.h) * (0.08f + 0.14f * Lattice(i, 5, 1, seed));
        const Point at{area.x + size + (area.w - 2 * size) * Lattice(i, 6, 1, seed), area.y + size + (area.h - 2 * size) * Lattice(i, 7, 1, seed)};
        Sphere(r, at, size, {rock.low, rock.high, {0, 0, 0}, 5.0f, false}, seed + uint64_t(i));
    }
}
} // namespace

bool IsPlanetClass(const std::string& name)
{
    return Surfaces().count(name) || name == "sun" || name == "wormhole" || name == "asteroids";
}

Raster Planet(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    const uint64_t seed = Fingerprint(order.Option("seed", order.name));
    const bool scene = std::min(w, h) >= 64;  // a location's own picture: the place on a starfield
    // Around a map icon, pure black: the map shows through it (its bottom-left pixel is the see-through colour).
    Raster r(order.width, order.height, scene ? FromHex(0x020308) : Rgb{});
    if (scene) Starfield(r, seed);
    const std::string kind = order.Option("class", "rock");
    const float radius = scene ? std::min(w, h) * 0.36f : std::min(w, h) / 2 - 1.5f;
    const Point centre{w / 2 + (scene ? w * 0.08f : 0), h / 2 + (scene ? h * 0.04f : 0)};
    if (kind == "sun") {
        Sun(r, centre, radius * (scene ? 0.8f : 0.72f));
    } else if (kind == "wormhole") {
        Wormhole(r, centre, radius, seed);
    } else if (kind == "asteroids") {
        Asteroids(r, Box{0, 0, w, h}.Inset(std::min(w, h) * 0.05f), seed);
    } else {
        const Surface& surface = Surfaces().at(kind);
        const float body = kind == "ringed" ? radius * 0.55f : kind == "moon" && !scene ? radius * 0.8f : radius;
        if (kind == "ringed") Rings(r, centre, body, surface.high, false);
        Sphere(r, centre, body, surface, seed);
        if (kind == "ringed") Rings(r, centre, body, surface.high, true);
        if (kind == "base") {
            // Lights of the hideout on the dark side.
            for (int i = 0; i < 6; ++i)
                r.FillCircle({centre.x + body * (0.1f + 0.5f * Lattice(i, 8, 2, seed)), centre.y + body * (0.5f * Lattice(i, 9, 2, seed) - 0.1f)},
                             std::max(0.7f, body * 0.06f), Style::Danger);
        }
    }
    if (order.Option("look") == "grey") r.GreyOut();
    return r;
}

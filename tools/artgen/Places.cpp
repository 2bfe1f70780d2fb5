#include "Places.h"

#include "Noise.h"
#include "Space.h"
#include "Style.h"

#include "generation/Fingerprint.h"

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

// The light from the upper left, a little towards the viewer.
const float LightX = -0.55f, LightY = -0.6f, LightZ = 0.58f;

// What sets one world of a class apart from another: its colours turned a little, its seas
// higher or lower, its ice caps, its clouds and, for a capital, the lights of its cities.
struct World {
    float sea = 0.3f;        // the share of the ground below the low colour's level
    float caps = 0;          // how far the polar ice reaches, 0 none
    float clouds = 0;        // cloud cover, 0 none
    bool cities = false;     // lights on the night side
};

World WorldOf(const std::string& kind, uint64_t seed, bool capital)
{
    World world;
    const bool airy = kind == "earth" || kind == "ocean" || kind == "jungle" || kind == "toxic";
    world.sea = 0.22f + 0.2f * Lattice(1, 1, 9, seed);
    world.caps = kind == "ice" ? 0 : airy || kind == "rock" || kind == "red" ? 0.1f + 0.2f * Lattice(2, 1, 9, seed) : 0;
    world.clouds = airy ? 0.25f + 0.35f * Lattice(3, 1, 9, seed) : kind == "desert" ? 0.1f * Lattice(3, 1, 9, seed) : 0;
    world.cities = capital;
    return world;
}

// The class's colours turned by the seed, so two worlds of one class are never the same colour.
Surface Varied(const Surface& surface, uint64_t seed)
{
    Surface varied = surface;
    const Rgb warm = FromHex(0xC08050), cool = FromHex(0x4070A0), pale = FromHex(0xD0D0C0);
    const Rgb shifts[] = {warm, cool, pale};
    varied.low = Mix(surface.low, shifts[int(Lattice(4, 1, 9, seed) * 2.99f)], 0.25f * Lattice(5, 1, 9, seed));
    varied.high = Mix(surface.high, shifts[int(Lattice(6, 1, 9, seed) * 2.99f)], 0.3f * Lattice(7, 1, 9, seed));
    varied.frequency = surface.frequency * (0.75f + 0.6f * Lattice(8, 1, 9, seed));
    return varied;
}

void Sphere(Raster& r, Point centre, float radius, const Surface& surface, uint64_t seed, const World& world = {})
{
    // The halo first, then the lit ground over it.
    if (surface.air.r + surface.air.g + surface.air.b > 0)
        r.GlowRoundedBox({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, std::max(1.5f, radius * 0.12f),
                         surface.air, 0.55f);
    const int x0 = std::max(0, int(centre.x - radius) - 1), x1 = std::min(r.Width(), int(centre.x + radius) + 2);
    const int y0 = std::max(0, int(centre.y - radius) - 1), y1 = std::min(r.Height(), int(centre.y + radius) + 2);
    const Rgb ice = FromHex(0xF0F6FF), cloud = FromHex(0xF4F6FA), city = FromHex(0xFFC870);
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
            const float land = std::clamp((ground - world.sea) * 2.2f, 0.0f, 1.0f);
            Rgb colour = Mix(surface.low, surface.high, land);
            if (world.caps > 0) colour = Mix(colour, ice, std::clamp((std::fabs(dy) - (1 - world.caps)) * 12 + (ground - 0.5f), 0.0f, 1.0f));
            if (world.clouds > 0) {
                const float swirl = Fractal(dx * 2.2f + 30 + dy * 0.8f, dy * 4.5f + 30, dz * 2.2f + 30, seed + 99);
                colour = Mix(colour, cloud, std::clamp((swirl - (1 - world.clouds)) * 3, 0.0f, 0.85f));
            }
            const float light = std::max(0.0f, dx * LightX + dy * LightY + dz * LightZ);
            colour = Scale(colour, 0.08f + 1.05f * light);
            const float rim = std::pow(1 - dz, 3.0f);
            colour = Mix(colour, surface.air, std::min(0.6f, rim * (0.3f + light)));
            if (world.cities && light < 0.18f && land > 0.35f) {
                // The night side of a capital: clusters of city lights along its coasts and plains.
                const float region = Fractal(dx * 5 + 50, dy * 5 + 50, dz * 5 + 50, seed + 7);
                const float towns = Noise(dx * 60 + 80, dy * 60 + 80, dz * 60 + 80, seed + 8);
                const float glow = std::clamp((region - 0.45f) * 5, 0.0f, 1.0f) * std::clamp((towns - 0.62f) * 6, 0.0f, 1.0f) *
                                   (1 - light / 0.18f);
                colour = Mix(colour, city, glow * 0.85f);
            }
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

// A field: a band of rocks across the picture, a few large ones among many small ones and dust,
// each lit from the upper left.
void Asteroids(Raster& r, const Box& area, uint64_t seed)
{
    const Surface& rock = Surfaces().at("rock");
    const bool icon = area.w < 64;
    const int count = icon ? 6 : 70;
    const float slope = 0.25f + 0.3f * Lattice(1, 5, 1, seed);
    const float smallest = std::min(area.w, area.h) * (icon ? 0.08f : 0.008f), largest = std::min(area.w, area.h) * (icon ? 0.2f : 0.09f);
    if (!icon)
        for (int i = 0; i < 900; ++i) {  // dust and pebbles along the band
            const float t = Lattice(i, 9, 3, seed), off = (Lattice(i, 10, 3, seed) + Lattice(i, 11, 3, seed) - 1) * area.h * 0.22f;
            const Point at{area.x + t * area.w, area.y + area.h * (0.5f + slope * (t - 0.5f)) + off};
            r.Blend(int(at.x), int(at.y), FromHex(0x8A8078), 0.25f + 0.4f * Lattice(i, 12, 3, seed));
        }
    for (int i = 0; i < count; ++i) {
        // Sizes fall off steeply: most rocks are small.
        const float pick = Lattice(i, 5, 1, seed), size = smallest + (largest - smallest) * pick * pick * pick;
        const float t = Lattice(i, 6, 1, seed), off = (Lattice(i, 7, 1, seed) + Lattice(i, 8, 1, seed) - 1) * area.h * (icon ? 0.3f : 0.2f);
        const Point at{area.x + size + (area.w - 2 * size) * t, area.y + area.h * (0.5f + slope * (t - 0.5f)) + off};
        Sphere(r, at, size, {rock.low, Mix(rock.high, FromHex(0xA08A70), Lattice(i, 9, 1, seed)), {0, 0, 0}, 5.0f, false}, seed + uint64_t(i));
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
    const uint64_t seed = generation::Fingerprint(order.Option("seed", order.name));
    const bool scene = std::min(w, h) >= 64;  // a location's own picture: the place on a starfield
    // Around a map icon, pure black: the map shows through it (its bottom-left pixel is the see-through colour).
    Raster r(order.width, order.height, scene ? EmptySpace() : Rgb{});
    if (scene) {
        SpaceLook sky;
        sky.seed = seed;
        sky.nebula = 0.22f;
        sky.galaxies = 1;
        PaintSpace(r, sky);
    }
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
        const Surface surface = Varied(Surfaces().at(kind), seed);
        const float body = kind == "ringed" ? radius * 0.55f : kind == "moon" && !scene ? radius * 0.8f : radius;
        if (kind == "ringed") Rings(r, centre, body, surface.high, false);
        Sphere(r, centre, body, surface, seed, WorldOf(kind, seed, order.Has("capital")));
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

/*
 * Paints a night sky and, separately, a glowing star mark for a map. PaintSpace works from back to
 * front: a gradient over the whole raster, then the nebula, the galaxies and last the stars, so
 * each layer shines over the one before. All chance comes from Pick with the look's seed and a
 * running index, and each layer keeps to its own range of indices, so the same seed gives the same
 * sky. Space turns an order's options into a SpaceLook and paints it, while StarMark draws by
 * itself and shares nothing with the sky but the colour helpers.
 */
#include "Space.h"

#include "Light.h"
#include "Noise.h"
#include "Outlines.h"
#include "Seeded.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {
constexpr float Turn = 6.2832f;
const Rgb SpaceTop = FromHex(0x060A1A);
const Rgb SpaceBottom = FromHex(0x020309);

// How far inside the calm areas a point lies: 0 outside, 1 well inside (a soft edge of `soft` pixels).
float Calmness(const std::vector<Box>& calm, float x, float y, float soft)
{
    float most = 0;
    for (const Box& b : calm) {
        const float inside = std::min({x - b.x, b.Right() - x, y - b.y, b.Bottom() - y});
        most = std::max(most, std::clamp(inside / soft + 1, 0.0f, 1.0f));
    }
    return most;
}

// The steps are shares of the stars: 30% bluish, 45% nearly white, 17% yellowish and 8% orange,
// provided the picks are spread evenly over 0..1.
Rgb StarColour(float pick)
{
    if (pick < 0.3f) return FromHex(0xB4C8FF);
    if (pick < 0.75f) return FromHex(0xF4F6FF);
    if (pick < 0.92f) return FromHex(0xFFE6B8);
    return FromHex(0xFFB89A);
}

// A cloud lying along a seeded band across the picture, with darker dust in it; the second hue
// is the tint turned towards blue, so a nebula is never one flat colour.
void Nebula(Raster& r, const SpaceLook& look)
{
    if (look.nebula <= 0) return;
    // The noise scale follows the longer side, so the clouds keep their size relative to the
    // picture at any resolution.
    const float w = float(r.Width()), h = float(r.Height()), scale = 3.2f / std::max(w, h);
    // Half a turn is enough, as a band looks the same when turned right round.
    const float angle = Pick(look.seed, 1) * Turn / 2, c = std::cos(angle), s = std::sin(angle);
    const Point middle{w * (0.25f + 0.5f * Pick(look.seed, 2)), h * (0.25f + 0.5f * Pick(look.seed, 3))};
    const float breadth = std::max(w, h) * (0.18f + 0.14f * Pick(look.seed, 4));
    const Rgb second = Mix(look.tint, FromHex(0x3050C0), 0.55f);
    const float soft = std::min(w, h) * 0.08f + 8;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            const float px = float(x), py = float(y);
            // Distance from the band's middle line, measured in breadths: the offset from `middle`
            // is projected on the line's normal.
            const float across = std::fabs(-(px - middle.x) * s + (py - middle.y) * c) / breadth;
            const float band = std::exp(-across * across * 1.5f);
            // The band falls below 0.02 at about 1.6 breadths from its middle line, and leaving
            // here spares the costly noise for those pixels.
            if (band < 0.02f) continue;
            const float cloud = Fractal(px * scale, py * scale, 0.5f, look.seed);
            // Noise below 0.34 leaves clear sky, and the cloud is at its thickest from about 0.79
            // upwards.
            float density = std::clamp((cloud - 0.34f) * 2.2f, 0.0f, 1.0f) * band;
            if (density <= 0) continue;
            const float dust = Fractal(px * scale * 2.3f, py * scale * 2.3f, 4.5f, look.seed + 7);
            // Dust takes at most 70% of the light, reached where its noise is 0.8. The different
            // third coordinates and the shifted seed keep dust, cloud and hue from following the
            // same pattern.
            density *= 1 - 0.7f * std::clamp((dust - 0.55f) * 4, 0.0f, 1.0f);
            // Deep in a calm area 15% of the density is left, and the power of 1.4 below brings
            // that down to about 7% of the full light.
            density *= 1 - 0.85f * Calmness(look.calm, px, py, soft);
            const Rgb colour = Mix(look.tint, second, std::clamp(Noise(px * scale * 1.5f, py * scale * 1.5f, 9, look.seed), 0.0f, 1.0f));
            AddLight(r, x, y, colour, look.nebula * 1.1f * std::pow(density, 1.4f));
        }
}

// A far galaxy, each of its own make: a spiral of two to four arms (some with a bar across the
// core), an elliptical glow, an edge-on disc cut by its dust lane, or an irregular cloud of clumps;
// tilted, wound and coloured by its seed.
enum class GalaxyKind { Spiral, Barred, Elliptical, EdgeOn, Irregular };

// Each arm is a chain of overlapping glows from 12% of the size out to nearly its full size,
// turning by `winding` turns on the way. The flattening comes before the rotation by `tilt`, so
// the disc is squashed along its own axis and not the picture's.
void SpiralArms(Raster& r, Point at, float size, float tilt, float squash, int armCount, float winding, Rgb arms, uint64_t seed)
{
    const float c = std::cos(tilt), s = std::sin(tilt);
    // Larger galaxies get more glows, so the chain doesn't break up into dots.
    const int steps = 60 + int(size);
    for (int arm = 0; arm < armCount; ++arm)
        for (int k = 0; k < steps; ++k) {
            const float t = float(k) / float(steps);
            const float a = float(arm) * Turn / float(armCount) + t * Turn * winding + Pick(seed, 300 + k + arm * 97) * 0.3f;
            const float radius = size * (0.12f + 0.88f * t);
            const float ux = std::cos(a) * radius, uy = std::sin(a) * radius * squash;
            const Point p{at.x + ux * c - uy * s, at.y + ux * s + uy * c};
            // The light fades from 0.15 at the core to 0.03 at the tip, and with more than two
            // arms each is dimmed by a quarter so that the middle doesn't burn out.
            Glow(r, p, 1.4f + size * 0.05f, arms, (0.12f * (1 - t) + 0.03f) * (armCount > 2 ? 0.75f : 1.0f));
        }
}

// `squash` must be above zero, because it is divided by below; PaintSpace passes 0.3 to 0.8, which
// makes ellipses between 3.3 and 1.25 times as long as wide. The kinds that leave the switch with
// break share the bright core at the end, and those that return do without it.
void Galaxy(Raster& r, Point at, float size, float tilt, float squash, uint64_t seed)
{
    static const uint32_t cores[] = {0xFFE8C8, 0xFFF4E0, 0xFFD8A0, 0xF0E8FF};
    static const uint32_t armColours[] = {0xA8B8FF, 0x9FD0FF, 0xC8A8FF, 0x98E0D8, 0xFFB8D0};
    // The factors stay just under the table lengths, so that even a pick of 1 gives the last index
    // and not one past it.
    const Rgb core = FromHex(cores[int(Pick(seed, 1) * 3.99f)]), arms = FromHex(armColours[int(Pick(seed, 2) * 4.99f)]);
    // Spiral stands twice in the table and so comes up about one time in three, the others about
    // one in six.
    const GalaxyKind kind = std::array{GalaxyKind::Spiral, GalaxyKind::Spiral, GalaxyKind::Barred, GalaxyKind::Elliptical,
                                       GalaxyKind::EdgeOn, GalaxyKind::Irregular}[size_t(Pick(seed, 3) * 5.99f)];
    const float c = std::cos(tilt), s = std::sin(tilt);
    switch (kind) {
    case GalaxyKind::Elliptical:
        GlowEllipse(r, at, size * 0.8f, 1 / (0.55f + 0.4f * squash), tilt, Mix(core, arms, 0.3f), 0.16f);
        GlowEllipse(r, at, size * 0.35f, 1 / (0.55f + 0.4f * squash), tilt, core, 0.4f);
        break;
    case GalaxyKind::EdgeOn: {
        GlowEllipse(r, at, size * 0.9f, 7, tilt, arms, 0.2f);
        GlowEllipse(r, at, size * 0.3f, 2.2f, tilt, core, 0.5f);
        // The dust lane: a dark thread along the disc, a little off its middle.
        const Point off{at.x - s * size * 0.03f, at.y + c * size * 0.03f};
        // Drawn after both glows, since it has to darken them. It runs parallel to the disc and is
        // shifted by 3% of the size along the disc's normal.
        r.Line({off.x - c * size * 0.8f, off.y - s * size * 0.8f}, {off.x + c * size * 0.8f, off.y + s * size * 0.8f}, std::max(1.0f, size * 0.04f),
               FromHex(0x05060C), 0.55f);
        return;
    }
    case GalaxyKind::Irregular:
        for (int k = 0; k < 7; ++k) {
            const Point clump{at.x + size * (Pick(seed, 10 + k) - 0.5f) * 1.4f, at.y + size * (Pick(seed, 20 + k) - 0.5f) * squash * 1.8f};
            // Clumps 0, 3 and 6 take the core's colour, the other four that of the arms.
            Glow(r, clump, size * (0.2f + 0.25f * Pick(seed, 30 + k)), k % 3 ? arms : core, 0.16f);
        }
        return;
    case GalaxyKind::Barred: {
        GlowEllipse(r, at, size * 0.75f, 1 / squash, tilt, arms, 0.08f);
        GlowEllipse(r, at, size * 0.4f, 4, tilt + 0.7f, core, 0.3f);
        SpiralArms(r, at, size, tilt, squash, 2, 0.55f + 0.3f * Pick(seed, 4), arms, seed);
        break;
    }
    case GalaxyKind::Spiral:
        GlowEllipse(r, at, size * 0.75f, 1 / squash, tilt, arms, 0.1f);
        SpiralArms(r, at, size, tilt, squash, 2 + int(Pick(seed, 5) * 2.99f), 0.6f + 0.6f * Pick(seed, 6), arms, seed);
        break;
    }
    GlowEllipse(r, at, size * 0.22f, 1 / squash, tilt, core, 0.55f);
    AddLight(r, int(at.x), int(at.y), core, 0.6f);
}

void Stars(Raster& r, const SpaceLook& look)
{
    const float w = float(r.Width()), h = float(r.Height()), area = w * h * look.stars;
    struct Depth {
        float per;       // pixels per star
        float dimmest, brightest;
        bool inCalm;     // also where ships fly
    };
    // Only the first layer is left as it is in calm areas. At the usual density a 1920 by 1080
    // picture gets 18850, 1885 and 148 stars from the three layers.
    const Depth depths[] = {{110, 0.12f, 0.38f, true}, {1100, 0.35f, 0.7f, false}, {14000, 0.75f, 1.0f, false}};
    // Starts well above the indices used by the nebula (1 to 4) and the galaxies (200 to 515 for
    // eight of them). It runs on through the layers, so changing the number of faint stars also
    // moves the brighter ones.
    int index = 1000;
    for (const Depth& depth : depths) {
        const int count = int(area / depth.per);
        for (int i = 0; i < count; ++i, index += 4) {
            const Point at{Pick(look.seed, index) * w, Pick(look.seed, index + 1) * h};
            float brightness = depth.dimmest + (depth.brightest - depth.dimmest) * Pick(look.seed, index + 2);
            // Brighter stars within 6 pixels of a calm area are dimmed to 0.3 and not dropped.
            if (!depth.inCalm && Calmness(look.calm, at.x, at.y, 6) > 0) brightness = std::min(brightness, 0.3f);
            Star(r, at, brightness, StarColour(Pick(look.seed, index + 3)), depth.brightest >= 1);
        }
    }
}

// Throws on a piece that doesn't begin with four numbers parted by commas, naming the source and
// the whole option. "10,20,300,80/0,0,50,50" gives two boxes.
std::vector<Box> CalmAreas(const std::string& text, const std::string& source)
{
    std::vector<Box> boxes;
    std::stringstream all(text);
    for (std::string one; std::getline(all, one, '/');) {
        Box b;
        char c1 = 0, c2 = 0, c3 = 0;
        std::stringstream in(one);
        if (!(in >> b.x >> c1 >> b.y >> c2 >> b.w >> c3 >> b.h) || c1 != ',' || c2 != ',' || c3 != ',')
            throw std::runtime_error(source + ": calm=" + text + " is not x,y,w,h[/x,y,w,h...]");
        boxes.push_back(b);
    }
    return boxes;
}
} // namespace

Rgb EmptySpace() { return Mix(SpaceTop, SpaceBottom, 0.5f); }

void PaintSpace(Raster& r, const SpaceLook& look)
{
    r.FillRoundedBox({0, 0, float(r.Width()), float(r.Height())}, 0, SpaceTop, SpaceBottom);
    Nebula(r, look);
    const float w = float(r.Width()), h = float(r.Height());
    for (int g = 0; g < look.galaxies; ++g) {
        // A galaxy keeps away from the calm areas; after a few tries it is left out.
        for (int attempt = 0; attempt < 6; ++attempt) {
            // Each try uses six indices, i to i+5, and six tries take 36 of the 40 set aside for a
            // galaxy, so neighbours never share a pick.
            const int i = 200 + g * 40 + attempt * 6;
            const Point at{w * (0.06f + 0.88f * Pick(look.seed, i)), h * (0.06f + 0.88f * Pick(look.seed, i + 1))};
            // Multiplying two picks makes small galaxies common and large ones rare, between 3%
            // and 11% of the shorter side.
            const float size = std::min(w, h) * (0.03f + 0.08f * Pick(look.seed, i + 2) * Pick(look.seed, i + 5));
            // The centre must be at least two sizes away from a calm area, so that the glow stays
            // out of it too.
            if (Calmness(look.calm, at.x, at.y, size * 2) > 0) continue;
            Galaxy(r, at, size, Pick(look.seed, i + 3) * Turn, 0.3f + 0.5f * Pick(look.seed, i + 4), generation::Fingerprint(std::to_string(i), look.seed));
            break;
        }
    }
    Stars(r, look);
}

// Without a seed option the picture's name is the seed, so differently named pictures get
// different skies. Nebula and stars are percentages, and std::stoi throws on text that isn't a
// number.
Raster Space(const PictureOrder& order, Lettering&)
{
    SpaceLook look;
    look.seed = generation::Fingerprint(order.Option("seed", order.name));
    if (order.Has("accent")) look.tint = Style::FactionColour(order.Option("accent"));
    look.nebula = float(std::stoi(order.Option("nebula", "35"))) / 100;
    look.galaxies = std::clamp(std::stoi(order.Option("galaxies", "2")), 0, 8);
    look.stars = float(std::stoi(order.Option("stars", "100"))) / 100;
    if (order.Has("calm")) look.calm = CalmAreas(order.Option("calm"), order.source);
    Raster r(order.width, order.height, EmptySpace());
    PaintSpace(r, look);
    return r;
}

Raster StarMark(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Rgb{});
    const std::string faction = order.Option("accent");
    const Rgb colour = Style::FactionColour(faction);
    const Point c{w / 2, h / 2};
    const float radius = std::min(w, h) * 0.42f;
    // The ring's shape tells the owner apart without its colour.
    int corners = 0;
    // A quarter turn back puts the first corner at the top, because y grows downwards.
    float turn = -Turn / 4;
    if (faction == "outerrim") corners = 6, turn = 0;
    if (faction == "coalition") corners = 4;
    if (faction == "dedivez") corners = 3;
    if (faction == "player") corners = 10;
    std::vector<Point> ring;
    for (int i = 0; i < corners; ++i) {
        const float a = turn + Turn * float(i) / float(corners);
        // Ten corners with every second one pulled in to 55% make a five-pointed star. The
        // triangle is enlarged and moved down to look centred: its tip ends 0.94 radii above the
        // middle and its base 0.74 below.
        const float reach = corners == 10 && i % 2 ? radius * 0.55f : corners == 3 ? radius * 1.12f : radius;
        ring.push_back({c.x + reach * std::cos(a), c.y + reach * std::sin(a) + (corners == 3 ? radius * 0.18f : 0)});
    }
    Glow(r, c, radius * 1.05f, colour, 0.35f);
    if (ring.empty())
        r.RimCircle(c, radius, 2, colour);
    else
        TraceLoop(r, ring, 2, colour);
    Glow(r, c, radius * 0.55f, FromHex(0xFFE8B0), 0.9f);
    Glow(r, c, radius * 0.22f, FromHex(0xFFFFFF), 1.0f);
    for (int k = 0; k < 4; ++k) {
        const float a = float(k) * Turn / 4;
        Beam(r, c, {c.x + radius * 0.6f * std::cos(a), c.y + radius * 0.6f * std::sin(a)}, 1.5f, FromHex(0xFFF4D8), 0.7f);
    }
    // The corner stays black: it is the see-through colour.
    r.Blend(0, order.height - 1, Rgb{}, 1);
    return r;
}

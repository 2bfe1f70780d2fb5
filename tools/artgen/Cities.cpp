/*
 * Paints a city's skyline from back to front: the sky, the stars and suns, a far and a near row of
 * buildings, then the ground over their feet. Street carries the canvas, the ground line, the seed
 * and the colours from City to the helpers. Places and sizes are picked from a seed made of the
 * picture's name, so each name has a skyline of its own. IsCityStyle should be asked first,
 * because City looks up the sky and the ground with at(), which throws on a name the tables do not
 * hold.
 */
#include "Cities.h"

#include "Seeded.h"
#include "Strokes.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
struct Sky {
    uint32_t top, horizon, sun;
};

const std::map<std::string, Sky>& Skies()
{
    static const std::map<std::string, Sky> skies = {
        {"day", {0x2A5A9A, 0x9AC8E8, 0xFFF4D0}},   {"dusk", {0x1A1A40, 0xE0804A, 0xFFB060}}, {"night", {0x04060E, 0x1A2444, 0xE8E4D8}},
        {"red", {0x2A0A0A, 0xC0502A, 0xFFA040}},   {"green", {0x0A2418, 0x6AA858, 0xE8FFC0}}, {"ice", {0x3A5A7A, 0xD8E8F4, 0xFFFFFF}},
    };
    return skies;
}

const std::map<std::string, uint32_t>& Grounds()
{
    static const std::map<std::string, uint32_t> grounds = {{"plain", 0x1A1C22}, {"sand", 0xB08A50}, {"snow", 0xD8E0EA},
                                                            {"water", 0x1A3A5A}, {"rock", 0x4A3E36}, {"grass", 0x3A6A2A}};
    return grounds;
}

// What the helpers need to draw. `r` refers to City's own raster, so a Street is good only within
// that call. `ground` is the y of the line the buildings stand on, and heights go up from it,
// towards smaller y.
struct Street {
    Raster& r;
    float w, h, ground;
    uint64_t seed;
    Rgb near, far;  // the buildings' colours in front and behind
    bool night;
};

// Walks a grid of 6 by 7 pixels inside the box and lights a window where the pick passes the
// threshold. At night the threshold is lower and the light stronger. `salt` and the window's place
// choose the pick, which gives each building a pattern of its own.
void Windows(const Street& s, const Box& b, int salt)
{
    for (float y = b.y + 5; y < b.Bottom() - 3; y += 7)
        for (float x = b.x + 3; x < b.Right() - 3; x += 6)
            if (Pick(s.seed, salt + int(x * 7 + y * 13)) > (s.night ? 0.45f : 0.8f))
                s.r.FillRoundedBox({x, y, 2.5f, 3}, 0, FromHex(0xFFD890), FromHex(0xFFC060), s.night ? 0.9f : 0.5f);
}

// One building of the city's kind, its foot on the ground at `x`.
void Building(const Street& s, const std::string& kind, float x, float width, float height, Rgb colour, bool front, int index)
{
    const float foot = s.ground;
    const Box body{x, foot - height, width, height};
    if (kind == "spires") {
        s.r.FillPolygon({{x, foot}, {x + width * 0.2f, foot - height * 0.8f}, {x + width * 0.5f, foot - height * 1.15f}, {x + width * 0.8f, foot - height * 0.8f},
                         {x + width, foot}},
                        colour);
        s.r.Line({x + width * 0.5f, foot - height * 1.15f}, {x + width * 0.5f, foot - height * 1.35f}, 1.5f, colour);
    } else if (kind == "domes") {
        s.r.FillRoundedBox({x, foot - height * 0.4f, width, height * 0.4f}, 2, colour, colour);
        Ellipse(s.r, {x + width / 2, foot - height * 0.4f}, width / 2, height * 0.45f, colour);
        Ellipse(s.r, {x + width * 0.4f, foot - height * 0.6f}, width * 0.25f, height * 0.15f, Style::Highlight, front ? 0.15f : 0.08f);
    } else if (kind == "pyramids") {
        s.r.FillPolygon({{x - width * 0.2f, foot}, {x + width / 2, foot - height}, {x + width * 1.2f, foot}}, colour);
        // The right-hand face in a darker tone. It lies on top of the whole triangle, so it has to
        // come second.
        s.r.FillPolygon({{x + width / 2, foot - height}, {x + width * 1.2f, foot}, {x + width * 0.6f, foot}}, Scale(colour, 0.75f));
        if (front) s.r.FillCircle({x + width / 2, foot - height}, 2.5f, FromHex(0x9FE8FF));
        return;
    } else if (kind == "onion") {
        s.r.FillRoundedBox({x + width * 0.15f, foot - height * 0.7f, width * 0.7f, height * 0.7f}, 1, colour, colour);
        Ellipse(s.r, {x + width / 2, foot - height * 0.78f}, width * 0.42f, height * 0.14f, front ? Mix(colour, Style::Gold, 0.5f) : colour);
        s.r.FillPolygon({{x + width * 0.2f, foot - height * 0.8f}, {x + width / 2, foot - height}, {x + width * 0.8f, foot - height * 0.8f}},
                        front ? Mix(colour, Style::Gold, 0.5f) : colour);
    } else if (kind == "stacks") {
        s.r.FillRoundedBox({x, foot - height * 0.45f, width, height * 0.45f}, 1, colour, colour);
        s.r.FillRoundedBox({x + width * 0.6f, foot - height, width * 0.16f, height * 0.6f}, 1, colour, colour);
        // Five puffs from the chimney's top, each 3 pixels further right, 5 higher and 1 larger in
        // radius than the one before.
        if (front)
            for (int k = 0; k < 5; ++k)
                s.r.FillCircle({x + width * 0.68f + float(k) * 3, foot - height - 4 - float(k) * 5}, 3.0f + float(k), FromHex(0x8A8A90), 0.25f);
    } else if (kind == "shacks") {
        // The peak of the roof differs from shack to shack: a pick of 0.5 puts it at 0.65 of the
        // height.
        s.r.FillPolygon({{x, foot}, {x, foot - height * 0.5f}, {x + width * 0.5f, foot - height * (0.55f + 0.2f * Pick(s.seed, index))},
                         {x + width, foot - height * 0.45f}, {x + width, foot}},
                        colour);
        if (front) s.r.FillCircle({x + width * 0.5f, foot - height * 0.3f}, 2, Style::Danger);
        return;
    } else if (kind == "jagged") {  // the Dedivez build in blades
        s.r.FillPolygon({{x, foot}, {x + width * 0.1f, foot - height * 0.7f}, {x + width * 0.35f, foot - height * 0.6f}, {x + width * 0.45f, foot - height * 1.1f},
                         {x + width * 0.6f, foot - height * 0.55f}, {x + width, foot - height * 0.75f}, {x + width, foot}},
                        colour);
        if (front) s.r.Line({x + width * 0.45f, foot - height * 1.1f}, {x + width * 0.5f, foot - height * 0.4f}, 1.5f, Style::FactionColour("dedivez"), 0.7f);
        return;
    } else {
        s.r.FillRoundedBox(body, 1, colour, colour);
    }
    if (front) Windows(s, body, index * 100);
}

// Has to run after the buildings, so that the ground covers their feet. Plain, snow and grass
// share the last branch and differ in colour alone.
void Terrain(const Street& s, const std::string& ground, Rgb colour)
{
    if (ground == "sand") {  // dunes
        std::vector<Point> dunes{{0, s.h}};
        // The crest swings between 12 pixels above the ground line and the line itself but not
        // below it, so no sky shows under a building. The pick shifts the wave along.
        for (int k = 0; k <= 24; ++k) dunes.push_back({s.w * float(k) / 24, s.ground - 6 + 6 * std::sin(float(k) * 0.8f + Pick(s.seed, 3) * 6)});
        dunes.push_back({s.w, s.h});
        s.r.FillPolygon(dunes, colour);
    } else if (ground == "water") {  // the sea, the lights mirrored in it
        s.r.FillRoundedBox({0, s.ground, s.w, s.h - s.ground}, 0, colour, Scale(colour, 0.5f));
        // Both ends of a streak use the same two picks, which keeps it level and 8 pixels long.
        for (int k = 0; k < 40; ++k)
            s.r.Line({s.w * Pick(s.seed, 700 + k), s.ground + 4 + (s.h - s.ground) * Pick(s.seed, 740 + k)},
                     {s.w * Pick(s.seed, 700 + k) + 8, s.ground + 4 + (s.h - s.ground) * Pick(s.seed, 740 + k)}, 1, FromHex(0xFFD890), 0.4f);
    } else if (ground == "rock") {  // cliffs under the city
        s.r.FillPolygon({{0, s.h}, {0, s.ground - 10}, {s.w * 0.2f, s.ground}, {s.w * 0.5f, s.ground - 4}, {s.w * 0.8f, s.ground + 2}, {s.w, s.ground - 12}, {s.w, s.h}},
                        colour);
    } else {
        s.r.FillRoundedBox({0, s.ground, s.w, s.h - s.ground}, 0, colour, Scale(colour, 0.6f));
    }
}
} // namespace

// The fallbacks "blocks", "night" and "plain" must match those in City, or an order without the
// option would be checked as one style and drawn as another. The tower names must match the
// branches of Building, which does not complain about a name it does not know.
bool IsCityStyle(const PictureOrder& order)
{
    static const std::vector<std::string> towers = {"blocks", "spires", "domes", "pyramids", "onion", "stacks", "shacks", "jagged"};
    return std::find(towers.begin(), towers.end(), order.Option("towers", "blocks")) != towers.end() && Skies().count(order.Option("sky", "night")) &&
           Grounds().count(order.Option("ground", "plain"));
}

Raster City(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, {0, 0, 0});
    // Only the name feeds the seed, so giving a row another sky leaves its buildings as they were.
    const uint64_t seed = generation::Fingerprint(order.name);
    const Sky sky = Skies().at(order.Option("sky", "night"));
    const bool night = order.Option("sky", "night") == "night";
    r.FillRoundedBox({0, 0, w, h}, 0, FromHex(sky.top), FromHex(sky.horizon));
    if (night || order.Option("sky") == "dusk")
        for (int i = 0; i < 90; ++i) r.Blend(int(Pick(seed, 100 + i) * w), int(Pick(seed, 200 + i) * h * 0.5f), FromHex(0xD0DCFF), 0.4f + 0.5f * Pick(seed, 300 + i));
    // Clamped: 0 still draws one sun and 5 draws two. The second hangs lower and is smaller.
    const int suns = std::clamp(std::stoi(order.Option("suns", "1")), 1, 2);
    for (int k = 0; k < suns; ++k) {
        const Point at{w * (0.2f + 0.6f * Pick(seed, 2 + k)), h * (0.16f + 0.1f * float(k))};
        const float size = h * (0.06f - 0.02f * float(k));
        // Six faint discs, from 4 down to 1.5 times the sun's radius, lie over one another, so the
        // halo grows stronger towards the sun.
        for (int ring = 6; ring >= 1; --ring) r.FillCircle(at, size * (1 + float(ring) * 0.5f), FromHex(sky.sun), 0.06f);
        r.FillCircle(at, size, FromHex(sky.sun), 0.95f);
    }
    const std::string towers = order.Option("towers", "blocks"), groundKind = order.Option("ground", "plain");
    const Rgb groundColour = FromHex(Grounds().at(groundKind));
    const Rgb horizon = FromHex(sky.horizon);
    // Water begins higher up the picture, which leaves room for the mirrored lights. The far row
    // takes more of the horizon's colour than the near one, so it seems to stand back in the haze.
    Street street{r, w, h, h * (groundKind == "water" ? 0.72f : 0.84f), seed, night ? FromHex(0x080A10) : Mix(FromHex(0x1A1E28), horizon, 0.25f),
                  Mix(FromHex(0x1A1E28), horizon, night ? 0.35f : 0.55f), night};
    // The far row goes first so that the near one can cover it. For picks from 0 to 1 it is 0.3 to
    // 0.62 of the picture high, the near one 0.16 to 0.46, so the far roofs show above the near
    // ones.
    for (int layer = 0; layer < 2; ++layer) {
        const bool front = layer == 1;
        float x = -8 + 12 * Pick(seed, 40 + layer);
        for (int k = 0; x < w; ++k) {
            const float broad = towers == "pyramids" ? 2.4f : towers == "jagged" ? 2.0f : 1.0f;  // what stands wider apart
            const float width = w * (0.05f + 0.06f * Pick(seed, 100 * layer + 10 + k)) * broad;
            const float height = h * (front ? 0.16f : 0.3f) + h * (front ? 0.3f : 0.32f) * Pick(seed, 100 * layer + 50 + k);
            Building(street, towers, x, width, height, front ? street.near : street.far, front, k + layer * 50);
            // Wide kinds move on by 0.8 of their width and so overlap, while the others stand side
            // by side with a small gap. In a picture 400 wide, a pick of 0.5 makes a block 32 wide
            // but a pyramid 76.8, and the next pyramid starts 61.4 further on, plus the gap.
            x += width * (broad > 1 ? 0.8f : 1.0f) + w * 0.01f * Pick(seed, 100 * layer + 90 + k);
        }
    }
    Terrain(street, groundKind, groundColour);
    // The flecks fall anywhere in the picture, over sky, buildings and ground alike, so they are
    // drawn last.
    if (groundKind == "snow")  // snow lies on the roofs too
        for (int k = 0; k < 60; ++k) r.FillCircle({w * Pick(seed, 800 + k), h * Pick(seed, 860 + k)}, 1.2f, FromHex(0xFFFFFF), 0.7f);
    return r;
}

// The galaxy map's territories, lit a tile at a time from the few systems that can decide each
// tile, against the way they were first lit: every system measured from every point. The map must
// look exactly as it did, pixel for pixel, whoever owns what.
#include "platform/Image.h"
#include "state/Random.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyMapSpace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Systems = std::vector<GalaxyMapSpace::System>;

// The first way, every system asked at every point, with the look it gave.
namespace FirstWay {

// Distance in pixels at which an owner's light has faded to nothing. Points farther than this from
// their nearest system keep the background as it is.
constexpr float TerritoryReach = 78;
constexpr float TerritoryStrength = 0.2f;
constexpr float BorderStrength = 0.22f;
// Measured from the border line to one side, so a border between two owned territories is lit up
// to 5 pixels across, each half in its own owner's colour.
constexpr float BorderWidth = 2.5f;

struct Rgbf {
    float r, g, b;
};

// Red, green and blue sit in bits 16, 8 and 0. A top byte is dropped here and comes back from Pack
// as zero.
Rgbf Unpack(uint32_t pixel) { return {float(pixel >> 16 & 0xFF), float(pixel >> 8 & 0xFF), float(pixel & 0xFF)}; }

uint32_t Pack(Rgbf c)
{
    // Clamping comes before the rounding half: 300 becomes 255, then 255.5, and is cut to 255. The
    // other way round, a full channel could reach 256 and spill into its neighbour.
    auto channel = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Each call rounds to whole channel values, so the number of calls matters. Adding 0.4 twice to a
// channel of 10 leaves 10, while adding 0.8 once gives 11. A pixel near a border is therefore lit
// in two steps, and merging them could change the picture.
void AddLight(uint32_t& pixel, Color colour, float amount)
{
    Rgbf c = Unpack(pixel);
    c.r += float(colour.r) * amount, c.g += float(colour.g) * amount, c.b += float(colour.b) * amount;
    pixel = Pack(c);
}

// Black stands for no owner, so an owner's colour needs at least one channel above zero.
bool Owned(Color c) { return c.r || c.g || c.b; }

// Brute-force reference: for each pixel it finds the nearest system and the distance to the
// nearest system of another tint, then lights the pixel by both. Free systems count as another
// tint, so an owned territory also gets a border where it meets free space, while the free side
// stays dark.
void Territory(std::vector<uint32_t>& pixels, int width, int height, const Systems& systems)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distances are taken from the middle of the pixel, so the pixel at a star's own
            // coordinates lies about 0.71 away from it, not 0.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float nearest = 1e9f, otherOwner = 1e9f;
            const GalaxyMapSpace::System* owner = nullptr;
            for (const auto& system : systems) {
                const float d = std::hypot(px - float(system.centre.x), py - float(system.centre.y));
                // The strict comparison leaves a point equally far from two systems to the one
                // listed first. The later one, if its tint differs, then becomes otherOwner at the
                // same distance, which gives full border light.
                if (d < nearest) {
                    // The system just beaten was the nearest so far, so if its tint differs, its
                    // distance is the smallest of any other tint. If the tint is the same,
                    // otherOwner still holds.
                    if (owner && !(owner->tint == system.tint)) otherOwner = nearest;
                    nearest = d, owner = &system;
                } else if (owner && !(owner->tint == system.tint) && d < otherOwner) {
                    otherOwner = d;
                }
            }
            // With an empty system list owner stays null, and the pixel keeps its background.
            if (!owner || !Owned(owner->tint) || nearest > TerritoryReach) continue;
            // Falls in a line from 1 at the star to 0 at the reach. At distance 39 it is 0.5, and
            // squared below it gives 0.2 * 0.25 = 0.05 of the owner's colour.
            const float fade = 1 - nearest / TerritoryReach;
            uint32_t& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
            AddLight(pixel, owner->tint, TerritoryStrength * fade * fade);
            // On the border both distances are equal, so half their difference tells how far
            // inside the point lies. With 30 and 33 it is 1.5, which leaves 1 - 1.5 / 2.5 = 0.4 of
            // the border light. With no other tint, otherOwner stays at 1e9 and no border is
            // drawn.
            const float toBorder = (otherOwner - nearest) / 2;
            if (toBorder < BorderWidth) AddLight(pixel, owner->tint, BorderStrength * fade * (1 - toBorder / BorderWidth));
        }
}

} // namespace FirstWay

const Color Unowned{0, 0, 0};
// The owners' colours as the map gives them.
const Color Owners[] = {{63, 127, 232}, {211, 154, 44}, {61, 184, 94}, {200, 75, 200}, {240, 200, 80}};

// Space with stars of every brightness, so that the light added also meets full channels.
std::vector<uint32_t> StarrySpace(int width, int height)
{
    RandomStream noise(7);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    // About one pixel in twenty gets a random colour. The rest are dark greys: multiplying by
    // 0x010101 repeats a value in all three channels, so 5 becomes 0x050505.
    for (uint32_t& pixel : pixels)
        pixel = noise.Next(20) == 0 ? uint32_t(noise.Next(1 << 24)) : uint32_t(noise.Next(40)) * 0x010101u;
    return pixels;
}

struct Ownership {
    std::string name;
    Systems systems;
};

// The map's stars where the map shows them, given owners by `ownerOf` (-1: no owner).
template <class OwnerOf>
Systems MapStars(OwnerOf ownerOf)
{
    // Reads the blips of Form7_Expansion, so CreateTradeScreens must have run. System s ends up at
    // index s - 1.
    Systems systems;
    for (int32_t s = 1; s <= GalaxyMapSystems; ++s) {
        const Rect& blip = Form7_Expansion->Pic_System[size_t(s)]->Bounds();
        const int owner = ownerOf(s);
        systems.push_back({{blip.x + blip.w / 2, blip.y + blip.h / 2}, owner < 0 ? Unowned : Owners[owner]});
    }
    return systems;
}

TEST(GalaxyMapTerritory, LitAsEverySystemMeasuredFromEveryPointWouldLightIt)
{
    CreateTradeScreens();
    const int width = Form7_Expansion->Space->Width(), height = Form7_Expansion->Space->Height();
    RandomStream draw(11);
    std::vector<int> drawnOwners;
    // The owners are drawn once and kept, so each call of drawn gives the same answer and two maps
    // built from it differ only where a case changes them. The draw minus 1 makes -1 a free
    // system.
    for (int32_t s = 1; s <= GalaxyMapSystems; ++s) drawnOwners.push_back(draw.Next(6) - 1);
    const auto drawn = [&](int32_t s) { return drawnOwners[size_t(s - 1)]; };
    Systems twins = MapStars([](int32_t s) { return s % 5; });
    // Two stars on one point with different owners, and one of the same owner beside: the first
    // of equally near systems owns the point.
    twins.push_back({twins[3].centre, Owners[2]});
    // Goes in front of the star it covers, so here the added owner wins the point, while the twin
    // appended above loses it. The insertion moves the others up by one: twins[20] below is system
    // 20.
    twins.insert(twins.begin(), {twins[9].centre, Owners[4]});
    twins.push_back({{twins[20].centre.x + 1, twins[20].centre.y}, twins[20].tint});
    const std::vector<Ownership> ownerships = {
        {"one owner everywhere", MapStars([](int32_t) { return 0; })},
        {"no owner anywhere", MapStars([](int32_t) { return -1; })},
        {"owners and free systems at random", MapStars(drawn)},
        {"one system conquered", MapStars([&](int32_t s) { return s == 12 ? (drawn(s) + 1) % 5 : drawn(s); })},
        {"every neighbour another owner", MapStars([](int32_t s) { return s % 5; })},
        {"stars on one point", twins},
        {"stars at and beyond the edges",
         {{{0, 0}, Owners[0]}, {{width, height / 2}, Owners[1]}, {{-40, 100}, Owners[2]}, {{width / 2, height + 30}, Owners[3]},
          {{width / 2, height - 1}, Unowned}}},
        {"no stars", {}},
    };
    for (const Ownership& ownership : ownerships)
        for (const float scale : {1.0f, 1.5f}) {
            // Sizes and centres are cut to whole pixels, so 101 becomes 151 at scale 1.5. Both
            // ways of lighting get the same cut values, so the rounding cannot make them differ.
            const int w = int(float(width) * scale), h = int(float(height) * scale);
            Systems systems = ownership.systems;
            if (scale != 1)
                for (GalaxyMapSpace::System& system : systems)
                    system.centre = {int(float(system.centre.x) * scale), int(float(system.centre.y) * scale)};
            // Both start from one sky, so a difference can come only from the lighting.
            std::vector<uint32_t> expected = StarrySpace(w, h), lit = expected;
            FirstWay::Territory(expected, w, h, systems);
            LightTerritory(lit.data(), w, h, systems);
            const auto differs = std::mismatch(lit.begin(), lit.end(), expected.begin());
            if (differs.first == lit.end()) continue;
            const size_t at = size_t(differs.first - lit.begin());
            ADD_FAILURE() << ownership.name << " at scale " << scale << ": "
                          << std::count_if(lit.begin(), lit.end(), [&, i = size_t(0)](uint32_t p) mutable {
                                 // The lambda counts along in its own index, which relies on the
                                 // pixels being visited in order.
                                 return p != expected[i++];
                             })
                          << " pixels differ, the first at (" << at % size_t(w) << ", " << at / size_t(w) << ")";
        }
}

// After owners changed, only the tiles a changed system can decide are lit anew over the map lit
// before: the map must come out as if lit afresh, whichever systems changed.
TEST(GalaxyMapTerritory, RelitAfterAnOwnerChangeAsIfLitAfresh)
{
    CreateTradeScreens();
    const int width = Form7_Expansion->Space->Width(), height = Form7_Expansion->Space->Height();
    RandomStream draw(13);
    std::vector<int> drawnOwners;
    for (int32_t s = 1; s <= GalaxyMapSystems; ++s) drawnOwners.push_back(draw.Next(6) - 1);
    const auto drawn = [&](int32_t s) { return drawnOwners[size_t(s - 1)]; };
    // Before and after list the same stars in the same order, since the flags below are matched by
    // index. The conquered system gets (owner + 1) % 5, which differs from its old owner in every
    // case, a free one (-1) included.
    const struct {
        std::string name;
        Systems before, after;
    } changes[] = {
        {"one system conquered", MapStars(drawn), MapStars([&](int32_t s) { return s == 12 ? (drawn(s) + 1) % 5 : drawn(s); })},
        {"a free system taken", MapStars([&](int32_t s) { return s == 7 ? -1 : drawn(s); }),
         MapStars([&](int32_t s) { return s == 7 ? 2 : drawn(s); })},
        {"a system freed at the map's edge", MapStars(drawn), MapStars([&](int32_t s) { return s == 6 ? -1 : drawn(s); })},
        {"every system changed", MapStars([](int32_t s) { return s % 5; }), MapStars([](int32_t) { return 0; })},
        {"none changed", MapStars(drawn), MapStars(drawn)},
    };
    const std::vector<uint32_t> background = StarrySpace(width, height);
    for (const auto& change : changes) {
        std::vector<uint32_t> expected = background, relit = background;
        FirstWay::Territory(expected, width, height, change.after);
        // Lit with the old owners first, because relighting starts from a finished map. The
        // untouched background is passed along too, as the old light is already mixed into these
        // pixels.
        LightTerritory(relit.data(), width, height, change.before);
        std::vector<bool> changed;
        // One flag for each system, true where the tint changed. When none changed, all are false
        // and the map must stay as it was lit.
        for (size_t i = 0; i < change.before.size(); ++i) changed.push_back(!(change.before[i].tint == change.after[i].tint));
        RelightTerritory(relit.data(), background.data(), width, height, change.after, changed);
        EXPECT_EQ(std::count_if(relit.begin(), relit.end(), [&, i = size_t(0)](uint32_t p) mutable { return p != expected[i++]; }),
                  0)
            << change.name << ": pixels differ from the map lit afresh";
    }
}

} // namespace

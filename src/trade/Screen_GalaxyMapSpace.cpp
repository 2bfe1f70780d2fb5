#include "trade/Screen_GalaxyMapSpace.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A faction's territory reaches this far from its systems, strongest near them; where two
// territories meet, a brighter seam marks the border.
constexpr float TerritoryReach = 78;
constexpr float TerritoryStrength = 0.2f;
constexpr float BorderStrength = 0.22f;
constexpr float BorderWidth = 2.5f;
constexpr float LaneWidth = 1.4f;
constexpr float LaneStrength = 0.3f;
constexpr Color LaneColour{150, 190, 255};
constexpr float SquaredLaneReach = LaneWidth * LaneWidth * 1.01f;

// A pixel's channels as floats. They pass through int32_t, which the processor converts several at
// a time, unlike unsigned values; a channel fits either.
struct Rgbf {
    float r, g, b;
};

Rgbf Unpack(uint32_t pixel)
{
    return {float(int32_t(pixel >> 16 & 0xFF)), float(int32_t(pixel >> 8 & 0xFF)), float(int32_t(pixel & 0xFF))};
}

uint32_t Pack(Rgbf c)
{
    auto channel = [](float v) { return uint32_t(int32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Light added to a pixel: the territory's tint and the lanes glow over the dark of space.
void AddLight(uint32_t& pixel, Color colour, float amount)
{
    Rgbf c = Unpack(pixel);
    c.r += float(colour.r) * amount, c.g += float(colour.g) * amount, c.b += float(colour.b) * amount;
    pixel = Pack(c);
}

bool Owned(Color c) { return c.r || c.g || c.b; }

// The map is lit a tile at a time, each tile asking only the systems that can decide one of its
// points: those that may be the nearest, or of another owner and less than a border's width
// farther. The distances that bound them are exact; the slack covers the rounding of a point's own,
// so that every point comes out as if all systems had been asked.
constexpr int TileSize = 8;
constexpr double DistanceSlack = 0.01;

// A system as the points of a tile ask it.
struct Candidate {
    float x, y;
    Color tint;
};

// The square of a point's distance to a system: exact in float, as the points' coordinates are
// halves and a system that can decide a point lies within a few hundred pixels of it. Its root in
// float is then the distance rounded as the C library's hypotf rounds it (the territory's test
// holds the two the same over the map).
float SquaredDistance(float px, float py, const Candidate& system)
{
    const float dx = px - system.x, dy = py - system.y;
    return dx * dx + dy * dy;
}
constexpr float SquaredReach = TerritoryReach * TerritoryReach;
// Two squares whose roots round to one float lie within a few parts in ten million of each other.
constexpr float RootsMayRoundAlike = 1 + 1e-5f;
// The distance to another owner's territory where none is near.
constexpr float NoOtherOwner = 1e9f;

// The light of the territory at a point `nearest` away from its owner's nearest system.
void LightTerritoryAt(uint32_t& pixel, Color tint, float nearest)
{
    const float fade = 1 - nearest / TerritoryReach;
    AddLight(pixel, tint, TerritoryStrength * fade * fade);
}

// A point belongs to its nearest system (of equally near ones, the first); the border between two
// owners is where the nearest systems of the two are equally far. The squares are compared, and a
// root is taken only of the least of them and of a square so near it that its root may round to the
// same distance: such a system, if it comes first, owns the point.
void LightPoint(uint32_t& pixel, float px, float py, const std::vector<Candidate>& candidates)
{
    float nearestSquare = std::numeric_limits<float>::max();
    for (const Candidate& system : candidates) nearestSquare = std::min(nearestSquare, SquaredDistance(px, py, system));
    const float nearest = std::sqrt(nearestSquare), mayRoundAlike = nearestSquare * RootsMayRoundAlike;
    const Candidate* owner = &candidates.front();
    for (const Candidate& system : candidates) {
        const float square = SquaredDistance(px, py, system);
        if (square <= mayRoundAlike && std::sqrt(square) == nearest) {
            owner = &system;
            break;
        }
    }
    if (!Owned(owner->tint) || nearest > TerritoryReach) return;
    LightTerritoryAt(pixel, owner->tint, nearest);
    float otherSquare = std::numeric_limits<float>::max();
    for (const Candidate& system : candidates)
        if (!(system.tint == owner->tint)) otherSquare = std::min(otherSquare, SquaredDistance(px, py, system));
    const float otherOwner = otherSquare == std::numeric_limits<float>::max() ? NoOtherOwner : std::sqrt(otherSquare);
    // Half the difference of the distances is the distance to the border.
    const float toBorder = (otherOwner - nearest) / 2;
    if (toBorder < BorderWidth) {
        const float fade = 1 - nearest / TerritoryReach;
        AddLight(pixel, owner->tint, BorderStrength * fade * (1 - toBorder / BorderWidth));
    }
}

// A row of a tile: a whole one as a copy of fixed length, which the compiler writes out in place
// rather than calling the library's copy for so few pixels.
void CopyRowOfTile(const uint32_t* from, int count, uint32_t* to)
{
    if (count == TileSize)
        std::copy(from, from + TileSize, to);
    else
        std::copy(from, from + count, to);
}

// A row of a tile among systems of one owner only, where no border comes near: each point lit by
// its nearest system, beyond the reach by nothing (which leaves a pixel as it was). Worked out over
// a whole tile's width, one channel at a time and without a branch, so that the compiler works on
// several points at once; only the row's own points are written back.
void LightRowOfOneOwner(uint32_t* row, int left, int count, float py, const std::vector<Candidate>& candidates)
{
    float nearest[TileSize];
    std::fill(std::begin(nearest), std::end(nearest), std::numeric_limits<float>::max());
    for (const Candidate& system : candidates)
        for (int i = 0; i < TileSize; ++i)
            nearest[i] = std::min(nearest[i], SquaredDistance(float(left + i) + 0.5f, py, system));
    float amount[TileSize];
    for (int i = 0; i < TileSize; ++i) {
        const float fade = 1 - std::sqrt(nearest[i]) / TerritoryReach;
        amount[i] = nearest[i] <= SquaredReach ? TerritoryStrength * fade * fade : 0.0f;
    }
    uint32_t pixels[TileSize] = {};
    CopyRowOfTile(row, count, pixels);
    uint32_t lit[TileSize] = {};
    const Color tint = candidates.front().tint;
    for (const auto& [shift, light] : {std::pair{16, tint.r}, std::pair{8, tint.g}, std::pair{0, tint.b}})
        for (int i = 0; i < TileSize; ++i) {
            const float channel = float(int32_t(pixels[i] >> shift & 0xFF)) + float(light) * amount[i];
            lit[i] |= uint32_t(int32_t(std::clamp(channel, 0.0f, 255.0f) + 0.5f)) << shift;
        }
    CopyRowOfTile(lit, count, row);
}

// How near and how far a coordinate can be from the points' centres lo..hi along one axis; without
// a branch, so that the compiler works on several systems at once.
double NearestAlong(double c, double lo, double hi) { return std::max(lo - c, 0.0) + std::max(c - hi, 0.0); }
double FarthestAlong(double c, double lo, double hi) { return std::max(c - lo, hi - c); }

// The systems as the tiles ask them: their centres, and for the row of tiles being lit the squares
// of how near and how far each can be from the row's points down the map.
struct TileQuestions {
    explicit TileQuestions(const std::vector<GalaxyMapSpace::System>& systems)
        : systems(systems), across(systems.size()), down(systems.size()), nearDown(systems.size()),
          farDown(systems.size()), nearest(systems.size())
    {
        for (size_t i = 0; i < systems.size(); ++i) across[i] = systems[i].centre.x, down[i] = systems[i].centre.y;
    }
    void StartRow(int top, int height)
    {
        const double first = top + 0.5, last = top + height - 0.5;
        for (size_t i = 0; i < systems.size(); ++i) {
            const double near = NearestAlong(down[i], first, last), far = FarthestAlong(down[i], first, last);
            nearDown[i] = near * near, farDown[i] = far * far;
        }
    }

    const std::vector<GalaxyMapSpace::System>& systems;
    std::vector<double> across, down, nearDown, farDown;
    std::vector<double> nearest;  // squared, of the tile asked last
};

// What can decide the points of a tile: the systems, in their order; whether an owned one among
// them reaches into it (else it stays dark); whether one of them changed owner.
struct TileDeciders {
    std::vector<Candidate> candidates;
    bool ownedReaches = false;
    bool changed = false;
};

// The deciders of a tile in the row of tiles started last; `changed` marks the systems that changed
// owner, when only their tiles are asked for.
void TileCandidates(TileQuestions& asked, const Rect& tile, const std::vector<bool>* changed, TileDeciders& deciders)
{
    deciders.candidates.clear();
    deciders.ownedReaches = deciders.changed = false;
    const double left = tile.x + 0.5, right = tile.x + tile.w - 0.5;
    double farthestOfNearest = 1e300;  // squared, as the others
    const size_t count = asked.systems.size();
    for (size_t i = 0; i < count; ++i) {
        const double nx = NearestAlong(asked.across[i], left, right), fx = FarthestAlong(asked.across[i], left, right);
        asked.nearest[i] = nx * nx + asked.nearDown[i];
        farthestOfNearest = std::min(farthestOfNearest, fx * fx + asked.farDown[i]);
    }
    const double deciding = std::sqrt(farthestOfNearest) + 2 * double(BorderWidth) + 2 * DistanceSlack;
    const double reach = double(TerritoryReach) + DistanceSlack;
    for (size_t i = 0; i < count; ++i) {
        if (asked.nearest[i] > deciding * deciding) continue;
        const GalaxyMapSpace::System& system = asked.systems[i];
        deciders.candidates.push_back({float(system.centre.x), float(system.centre.y), system.tint});
        deciders.ownedReaches = deciders.ownedReaches || (Owned(system.tint) && asked.nearest[i] <= reach * reach);
        deciders.changed = deciders.changed || (changed && (*changed)[i]);
    }
}

// Lights the tiles (all, or given `changed`, those a changed system can decide, each copied from
// the background first and marked in `relit`).
void LightTiles(uint32_t* pixels, int width, int height, const std::vector<GalaxyMapSpace::System>& systems,
                const std::vector<bool>* changed, const uint32_t* background, std::vector<bool>* relit)
{
    TileQuestions asked(systems);
    TileDeciders deciders;
    const std::vector<Candidate>& candidates = deciders.candidates;
    for (int top = 0; top < height; top += TileSize) {
        asked.StartRow(top, std::min(TileSize, height - top));
        for (int left = 0; left < width; left += TileSize) {
            const Rect tile{left, top, std::min(TileSize, width - left), std::min(TileSize, height - top)};
            TileCandidates(asked, tile, changed, deciders);
            if (changed) {
                if (!deciders.changed) continue;
                (*relit)[size_t(top / TileSize) * size_t(TerritoryTilesAcross(width)) + size_t(left / TileSize)] = true;
                for (int y = tile.y; y < tile.y + tile.h; ++y) {
                    const size_t at = size_t(y) * size_t(width) + size_t(tile.x);
                    std::copy(background + at, background + at + size_t(tile.w), pixels + at);
                }
            }
            if (!deciders.ownedReaches) continue;
            const bool oneOwner = std::all_of(candidates.begin(), candidates.end(),
                                              [&](const Candidate& c) { return c.tint == candidates.front().tint; });
            for (int y = tile.y; y < tile.y + tile.h; ++y) {
                uint32_t* row = &pixels[size_t(y) * size_t(width) + size_t(tile.x)];
                const float py = float(y) + 0.5f;
                if (oneOwner) {
                    LightRowOfOneOwner(row, tile.x, tile.w, py, candidates);
                    continue;
                }
                for (int i = 0; i < tile.w; ++i) LightPoint(row[i], float(tile.x + i) + 0.5f, py, candidates);
            }
        }
    }
}

// A lane over the pixels; given `only`, over the tiles it marks alone.
void DrawLane(uint32_t* pixels, int width, int height, Point from, Point to, const std::vector<bool>* only)
{
    const float ax = float(from.x), ay = float(from.y), dx = float(to.x - from.x), dy = float(to.y - from.y);
    const float length2 = dx * dx + dy * dy;
    if (length2 <= 0) return;
    const int x0 = std::max(0, std::min(from.x, to.x) - 2), x1 = std::min(width - 1, std::max(from.x, to.x) + 2);
    const int y0 = std::max(0, std::min(from.y, to.y) - 2), y1 = std::min(height - 1, std::max(from.y, to.y) + 2);
    // Along a row, only the points within the lane's width of its line can be lit: that stretch,
    // and a pixel more either side for the rounding, is all a row asks.
    const double stretch = dy == 0 ? 0 : double(LaneWidth) * std::sqrt(double(length2)) / std::fabs(double(dy)) + 1;
    for (int y = y0; y <= y1; ++y) {
        int first = x0, last = x1;
        if (dy != 0) {
            const double crossing = double(ax) + (double(y) + 0.5 - double(ay)) * double(dx) / double(dy) - 0.5;
            first = int(std::max(double(x0), std::floor(crossing - stretch)));
            last = int(std::min(double(x1), std::ceil(crossing + stretch)));
        }
        const size_t tileRow = size_t(y / TileSize) * size_t(TerritoryTilesAcross(width));
        for (int x = first; x <= last; ++x) {
            if (only && !(*only)[tileRow + size_t(x / TileSize)]) continue;
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0f, 1.0f);
            const float ox = px - (ax + t * dx), oy = py - (ay + t * dy);
            // Most of the box lies far off the lane: those points are passed over before the
            // costlier exact distance, with room for the rounding of the square.
            if (ox * ox + oy * oy >= SquaredLaneReach) continue;
            const float d = std::hypot(ox, oy);
            if (d >= LaneWidth) continue;
            // Faint in the middle of a long crossing, brighter where it leaves and reaches a star.
            const float ends = 0.6f + 0.4f * std::fabs(2 * t - 1);
            AddLight(pixels[size_t(y) * size_t(width) + size_t(x)], LaneColour, LaneStrength * ends * (1 - d / LaneWidth));
        }
    }
}
} // namespace

int TerritoryTilesAcross(int width)
{
    return (width + TileSize - 1) / TileSize;
}

void LightTerritory(uint32_t* pixels, int width, int height, const std::vector<GalaxyMapSpace::System>& systems)
{
    LightTiles(pixels, width, height, systems, nullptr, nullptr, nullptr);
}

std::vector<bool> RelightTerritory(uint32_t* pixels, const uint32_t* background, int width, int height,
                                   const std::vector<GalaxyMapSpace::System>& systems, const std::vector<bool>& changed)
{
    std::vector<bool> relit(size_t(TerritoryTilesAcross(width)) * size_t((height + TileSize - 1) / TileSize));
    LightTiles(pixels, width, height, systems, &changed, background, &relit);
    return relit;
}

GalaxyMapSpace::GalaxyMapSpace(Form& owner, std::string name, std::string backgroundPicture)
    : Control(owner, std::move(name)), backgroundPicture_(std::move(backgroundPicture))
{
    SetPassesMouse(true);
}

void GalaxyMapSpace::Show(const std::vector<System>& systems, const std::vector<Lane>& lanes)
{
    std::vector<uint32_t> tints;
    for (const System& system : systems) tints.push_back(system.tint.Rgb());
    if (composed_ && tints == drawnFor_) return;
    if (!background_) background_ = LoadPicture(backgroundPicture_);
    // Without its picture the map keeps the placeholder of the control beneath.
    if (!background_) return;
    const int width = background_->Width(), height = background_->Height();
    // The map's places are the control's; the picture may be drawn at another size.
    const float sx = float(width) / float(std::max(1, Width())), sy = float(height) / float(std::max(1, Height()));
    std::vector<System> scaled = systems;
    for (System& system : scaled) system.centre = {int(float(system.centre.x) * sx), int(float(system.centre.y) * sy)};
    // When only owners changed, only the tiles the changed systems can decide are composed anew.
    const auto same = [](Point a, Point b) { return a.x == b.x && a.y == b.y; };
    const bool sameLanes = std::equal(lanes.begin(), lanes.end(), drawnLanes_.begin(), drawnLanes_.end(),
                                      [&](const Lane& a, const Lane& b) { return same(a.from, b.from) && same(a.to, b.to); });
    // The composition's memory is made for it, unfilled: the background or the map before is
    // copied into it whole.
    const size_t count = size_t(width) * size_t(height);
    PixelMemory pixels(count);
    std::vector<bool> relit;
    if (composed_ && sameLanes && tints.size() == drawnFor_.size() && composed_->Width() == width &&
        composed_->Height() == height) {
        std::vector<bool> changed(tints.size());
        for (size_t i = 0; i < tints.size(); ++i) changed[i] = tints[i] != drawnFor_[i];
        std::copy(composed_->Pixels(), composed_->Pixels() + count, pixels.Data());
        relit = RelightTerritory(pixels.Data(), background_->Pixels(), width, height, scaled, changed);
    } else {
        std::copy(background_->Pixels(), background_->Pixels() + count, pixels.Data());
        LightTerritory(pixels.Data(), width, height, scaled);
    }
    for (const Lane& lane : lanes)
        DrawLane(pixels.Data(), width, height, {int(float(lane.from.x) * sx), int(float(lane.from.y) * sy)},
                 {int(float(lane.to.x) * sx), int(float(lane.to.y) * sy)}, relit.empty() ? nullptr : &relit);
    composed_ = std::make_shared<Picture>(width, height, std::move(pixels));
    drawnFor_ = std::move(tints);
    drawnLanes_ = lanes;
    Invalidate();
}

void GalaxyMapSpace::Paint(Canvas& canvas, const Rect& screen)
{
    if (composed_) canvas.DrawPicture(*composed_, screen);
}

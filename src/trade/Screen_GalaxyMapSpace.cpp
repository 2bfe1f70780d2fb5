#include "trade/Screen_GalaxyMapSpace.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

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

struct Rgbf {
    float r, g, b;
};

Rgbf Unpack(uint32_t pixel) { return {float(pixel >> 16 & 0xFF), float(pixel >> 8 & 0xFF), float(pixel & 0xFF)}; }

uint32_t Pack(Rgbf c)
{
    auto channel = [](float v) { return uint32_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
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

// Each point of the map belongs to its nearest system; the tint fades with the distance, and the
// border between two owners is where the nearest systems of the two are equally far.
void Territory(std::vector<uint32_t>& pixels, int width, int height, const std::vector<GalaxyMapSpace::System>& systems)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float nearest = 1e9f, otherOwner = 1e9f;
            const GalaxyMapSpace::System* owner = nullptr;
            for (const auto& system : systems) {
                const float d = std::hypot(px - float(system.centre.x), py - float(system.centre.y));
                if (d < nearest) {
                    if (owner && !(owner->tint == system.tint)) otherOwner = nearest;
                    nearest = d, owner = &system;
                } else if (owner && !(owner->tint == system.tint) && d < otherOwner) {
                    otherOwner = d;
                }
            }
            if (!owner || !Owned(owner->tint) || nearest > TerritoryReach) continue;
            const float fade = 1 - nearest / TerritoryReach;
            uint32_t& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
            AddLight(pixel, owner->tint, TerritoryStrength * fade * fade);
            // Half the difference of the distances is the distance to the border.
            const float toBorder = (otherOwner - nearest) / 2;
            if (toBorder < BorderWidth) AddLight(pixel, owner->tint, BorderStrength * fade * (1 - toBorder / BorderWidth));
        }
}

void DrawLane(std::vector<uint32_t>& pixels, int width, int height, Point from, Point to)
{
    const float ax = float(from.x), ay = float(from.y), dx = float(to.x - from.x), dy = float(to.y - from.y);
    const float length2 = dx * dx + dy * dy;
    if (length2 <= 0) return;
    const int x0 = std::max(0, std::min(from.x, to.x) - 2), x1 = std::min(width - 1, std::max(from.x, to.x) + 2);
    const int y0 = std::max(0, std::min(from.y, to.y) - 2), y1 = std::min(height - 1, std::max(from.y, to.y) + 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0f, 1.0f);
            const float d = std::hypot(px - (ax + t * dx), py - (ay + t * dy));
            if (d >= LaneWidth) continue;
            // Faint in the middle of a long crossing, brighter where it leaves and reaches a star.
            const float ends = 0.6f + 0.4f * std::fabs(2 * t - 1);
            AddLight(pixels[size_t(y) * size_t(width) + size_t(x)], LaneColour, LaneStrength * ends * (1 - d / LaneWidth));
        }
}
} // namespace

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
    const PicturePtr background = LoadPicture(backgroundPicture_);
    // Without its picture the map keeps the placeholder of the control beneath.
    if (!background) return;
    const int width = background->Width(), height = background->Height();
    std::vector<uint32_t> pixels(background->Pixels(), background->Pixels() + size_t(width) * size_t(height));
    // The map's places are the control's; the picture may be drawn at another size.
    const float sx = float(width) / float(std::max(1, Width())), sy = float(height) / float(std::max(1, Height()));
    std::vector<System> scaled = systems;
    for (System& system : scaled) system.centre = {int(float(system.centre.x) * sx), int(float(system.centre.y) * sy)};
    Territory(pixels, width, height, scaled);
    for (const Lane& lane : lanes)
        DrawLane(pixels, width, height, {int(float(lane.from.x) * sx), int(float(lane.from.y) * sy)},
             {int(float(lane.to.x) * sx), int(float(lane.to.y) * sy)});
    composed_ = std::make_shared<Picture>(width, height, std::move(pixels));
    drawnFor_ = std::move(tints);
    Invalidate();
}

void GalaxyMapSpace::Paint(Canvas& canvas, const Rect& screen)
{
    if (composed_) canvas.DrawPicture(*composed_, screen);
}

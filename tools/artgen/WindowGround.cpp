#include "WindowGround.h"

#include "Style.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {
const Rgb GroundTop = FromHex(0x1B2A44);
const Rgb GroundBottom = FromHex(0x0D1525);
const Rgb Sheen = FromHex(0x3C6494);
const Rgb Band = FromHex(0x2A4468);
constexpr float SheenStrength = 0.16f;
// Windows smaller than this are a strip or a small box: no header band, a closer frame.
constexpr int LeastBandedHeight = 100;
constexpr int LeastBandedWidth = 120;
constexpr float FrameRadius = 6;

float Smooth(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float HeaderBandHeight(const WindowPlace& place)
{
    if (place.untitled) return 0;
    if (place.header > 0) return float(place.header);
    if (place.height < LeastBandedHeight || place.width < LeastBandedWidth) return 0;
    return std::clamp(float(place.height) * 0.085f, 22.0f, 40.0f);
}

// Signed distance from a point to the frame's rounded box (negative inside).
float FrameDistance(const WindowPlace& place, float x, float y)
{
    const float inset = std::min(place.width, place.height) >= 80 ? 5.0f : 3.0f;
    const float halfW = float(place.width) / 2 - inset, halfH = float(place.height) / 2 - inset;
    const float radius = std::min({FrameRadius, halfW, halfH});
    const float qx = std::fabs(x - float(place.width) / 2) - (halfW - radius);
    const float qy = std::fabs(y - float(place.height) / 2) - (halfH - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Width and height, then X and Y, from "WxH" and "X,Y".
bool ReadPair(const std::string& text, char between, int& a, int& b)
{
    std::stringstream in(text);
    char mark = 0;
    std::string rest;
    return in >> a >> mark >> b && mark == between && !(in >> rest);
}
} // namespace

std::optional<WindowPlace> WindowPlaceOf(const PictureOrder& order)
{
    WindowPlace place;
    place.header = order.Has("header") ? std::stoi(order.Option("header")) : 0;
    place.untitled = order.Has("untitled");
    if (place.untitled && place.header > 0)
        throw std::runtime_error(order.source + ": an untitled window has no header band for \"header=\" to size");
    // A bare slice that does not say where it lies is the whole ground of a window of its own size.
    if (order.kind == "ground" || (order.kind == "panel" && order.Has("bare") && !order.Has("window"))) {
        place.width = order.width, place.height = order.height;
        return place;
    }
    if (!order.Has("window")) return std::nullopt;
    const std::string at = order.Option("at", "0,0");
    if (!ReadPair(order.Option("window"), 'x', place.width, place.height) || !ReadPair(at, ',', place.x, place.y) ||
        place.width < 1 || place.height < 1 || place.x < 0 || place.y < 0 || place.x + order.width > place.width ||
        place.y + order.height > place.height)
        throw std::runtime_error(order.source + ": \"window=" + order.Option("window") + " at=" + at +
                                 "\" does not hold the picture inside its window");
    return place;
}

Box InsideWindowFrame(const WindowPlace& place, int width, int height)
{
    // The frame lies 5 pixels in; a face keeps 2 more clear of it, and 3 from what lies beside it.
    static constexpr int FrameClearance = 7, Neighbour = 3;
    auto margin = [](int distanceToEdge) { return float(std::max(Neighbour, FrameClearance - distanceToEdge)); };
    const float left = margin(place.x), top = margin(place.y);
    const float right = margin(place.width - place.x - width), bottom = margin(place.height - place.y - height);
    return {left, top, float(width) - left - right, float(height) - top - bottom};
}

Rgb WindowGroundAt(const WindowPlace& place, float x, float y)
{
    const float w = float(place.width), h = float(place.height);
    Rgb colour = Mix(GroundTop, GroundBottom, Smooth(y / h * 0.9f + 0.05f));
    // The light from the upper left, a broad soft pool.
    const float reach = std::hypot(x / (w * 1.1f), y / (h * 0.9f + 60));
    colour = Mix(colour, Sheen, SheenStrength * Smooth(1 - reach));
    const float band = HeaderBandHeight(place);
    if (band > 0 && y < band) colour = Mix(colour, Band, 0.45f * (1 - 0.5f * y / band));
    if (band > 0 && y >= band && y < band + 1) colour = Mix(colour, Style::Accent, 0.32f);
    if (band > 0 && y >= band + 1 && y < band + 3) colour = Mix(colour, Style::Page, 0.45f);
    const float frame = std::clamp(1.2f - std::fabs(FrameDistance(place, x, y)), 0.0f, 1.0f);
    colour = Mix(colour, Style::PanelRim, 0.55f * frame);
    // The rim: lit along the top and the left, in shadow along the right and the bottom.
    if (y < 1 || x < 1) colour = Mix(colour, Style::Highlight, 0.28f);
    else if (y < 2 || x < 2) colour = Mix(colour, Style::Highlight, 0.1f);
    if (y >= h - 1 || x >= w - 1) colour = Mix(colour, Style::Page, 0.7f);
    else if (y >= h - 2 || x >= w - 2) colour = Mix(colour, Style::Page, 0.35f);
    return colour;
}

void PaintWindowGround(Raster& r, const WindowPlace& place)
{
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
            r.Blend(x, y, WindowGroundAt(place, float(place.x + x) + 0.5f, float(place.y + y) + 0.5f), 1);
}

#include "Light.h"

#include <algorithm>
#include <cmath>

void AddLight(Raster& r, int x, int y, Rgb colour, float amount)
{
    if (x < 0 || y < 0 || x >= r.Width() || y >= r.Height() || amount <= 0) return;
    const Rgb was = r.At(x, y);
    r.Blend(x, y, {was.r + colour.r * amount, was.g + colour.g * amount, was.b + colour.b * amount}, 1);
}

void GlowEllipse(Raster& r, Point centre, float radius, float stretch, float angle, Rgb colour, float strength)
{
    const float reach = radius * std::max(1.0f, stretch);
    const int x0 = std::max(0, int(centre.x - reach)), x1 = std::min(r.Width() - 1, int(centre.x + reach) + 1);
    const int y0 = std::max(0, int(centre.y - reach)), y1 = std::min(r.Height() - 1, int(centre.y + reach) + 1);
    const float c = std::cos(angle), s = std::sin(angle);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = float(x) + 0.5f - centre.x, dy = float(y) + 0.5f - centre.y;
            const float along = (dx * c + dy * s) / std::max(1.0f, stretch), across = -dx * s + dy * c;
            const float d = std::sqrt(along * along + across * across) / radius;
            if (d >= 1) continue;
            const float fade = (1 - d) * (1 - d);
            AddLight(r, x, y, colour, strength * fade * fade);
        }
}

void Glow(Raster& r, Point centre, float radius, Rgb colour, float strength)
{
    GlowEllipse(r, centre, radius, 1, 0, colour, strength);
}

void Beam(Raster& r, Point from, Point to, float width, Rgb colour, float strength)
{
    const float half = width / 2;
    const int x0 = std::max(0, int(std::min(from.x, to.x) - half)), x1 = std::min(r.Width() - 1, int(std::max(from.x, to.x) + half) + 1);
    const int y0 = std::max(0, int(std::min(from.y, to.y) - half)), y1 = std::min(r.Height() - 1, int(std::max(from.y, to.y) + half) + 1);
    const float dx = to.x - from.x, dy = to.y - from.y, length = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float t = length > 0 ? std::clamp(((px - from.x) * dx + (py - from.y) * dy) / length, 0.0f, 1.0f) : 0;
            const float d = std::hypot(px - (from.x + t * dx), py - (from.y + t * dy)) / half;
            if (d >= 1) continue;
            AddLight(r, x, y, colour, strength * (1 - d) * (1 - d));
        }
}

void Star(Raster& r, Point at, float brightness, Rgb colour, bool rays)
{
    const int x = int(at.x), y = int(at.y);
    AddLight(r, x, y, colour, brightness);
    if (brightness < 0.6f) return;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) AddLight(r, x + dx, y + dy, colour, brightness * 0.3f);
    Glow(r, {at.x + 0.5f, at.y + 0.5f}, 2.5f + 2.5f * brightness, colour, brightness * 0.25f);
    if (!rays) return;
    const float length = 4 + 6 * brightness;
    for (int k = 2; k <= int(length); ++k) {
        const float fade = brightness * 0.35f * (1 - float(k) / length);
        AddLight(r, x + k, y, colour, fade), AddLight(r, x - k, y, colour, fade);
        AddLight(r, x, y + k, colour, fade), AddLight(r, x, y - k, colour, fade);
    }
}

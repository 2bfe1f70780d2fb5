/*
 * Turns geometric shapes into blended pixels. Each shape method supplies a signed distance,
 * negative inside, and Shade evaluates it at the pixel centres around the shape's bounds. The
 * distance becomes a coverage, and Blend mixes the colour into the stored pixel by that amount.
 * Shapes therefore layer in call order, and a later one covers an earlier one. Colours are floats
 * while they are worked on and are rounded to 8 bits a channel at each store.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from a point to a rounded box (negative inside).
float RoundedBoxDistance(const Box& box, float radius, float px, float py)
{
    const float halfW = box.w / 2, halfH = box.h / 2;
    // A radius over half the shorter side would turn the straight edges inside out, so it is
    // capped: a 20 by 10 box with radius 8 uses 5, and its centre then lies at distance -5.
    radius = std::min({radius, halfW, halfH});
    const float qx = std::fabs(px - box.CentreX()) - (halfW - radius);
    const float qy = std::fabs(py - box.CentreY()) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(Point a, Point b, float px, float py)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    // This is the squared length, which is what the projection divides by. When both ends coincide
    // t stays 0 and the result is the distance to that one point.
    const float length = dx * dx + dy * dy;
    const float t = length > 0 ? Clamp01(((px - a.x) * dx + (py - a.y) * dy) / length) : 0;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}
} // namespace

Rgb Mix(Rgb a, Rgb b, float t)
{
    // t is not clamped here, so a value outside 0..1 runs past the two colours.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, float factor)
{
    return {std::min(255.0f, c.r * factor), std::min(255.0f, c.g * factor), std::min(255.0f, c.b * factor)};
}

Rgb Desaturate(Rgb c, float amount)
{
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return Mix(c, {grey, grey, grey}, amount);
}

Rgb FromHex(uint32_t hex)
{
    return {float(hex >> 16 & 0xFF), float(hex >> 8 & 0xFF), float(hex & 0xFF)};
}

Raster::Raster(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height))
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Blend(x, y, fill, 1);
}

Rgb Raster::At(int x, int y) const
{
    // No bounds check: the caller must pass a pixel inside the picture.
    return FromHex(pixels_[size_t(y) * size_t(width_) + size_t(x)]);
}

void Raster::Blend(int x, int y, Rgb colour, float alpha)
{
    // Shapes may hang over the edge because pixels outside are dropped here, before At would index
    // with them.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    const Rgb mixed = Mix(At(x, y), colour, Clamp01(alpha));
    // Each channel is clamped before packing, since a value over 255 would spill into the bits of
    // its neighbour.
    auto channel = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = channel(mixed.r) << 16 | channel(mixed.g) << 8 | channel(mixed.b);
}

template <class Distance, class Paint>
void Raster::Shade(const Box& bounds, Distance distance, Paint paint)
{
    // The bounds grow by a pixel because soft edges reach half a pixel beyond the shape, then are
    // cut to the picture. x1 and y1 are exclusive.
    const int x0 = std::max(0, int(std::floor(bounds.x)) - 1), x1 = std::min(width_, int(std::ceil(bounds.Right())) + 1);
    const int y0 = std::max(0, int(std::floor(bounds.y)) - 1), y1 = std::min(height_, int(std::ceil(bounds.Bottom())) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            paint(x, y, py, distance(px, py));
        }
}

void Raster::FillRoundedBox(const Box& box, float radius, Rgb top, Rgb bottom, float alpha)
{
    Shade(box, [&](float px, float py) { return RoundedBoxDistance(box, radius, px, py); },
          [&](int x, int y, float py, float d) {
              const float t = box.h > 0 ? Clamp01((py - box.y) / box.h) : 0;
              // Coverage falls across one pixel at the edge: full at d = -0.5, half at 0, none
              // from 0.5 outwards.
              Blend(x, y, Mix(top, bottom, t), alpha * Clamp01(0.5f - d));
          });
}

void Raster::RimRoundedBox(const Box& box, float radius, float width, Rgb colour, float alpha)
{
    Shade(box, [&](float px, float py) { return RoundedBoxDistance(box, radius, px, py); },
          [&](int x, int y, float, float d) {
              // Inside the box and within `width` of its edge.
              Blend(x, y, colour, alpha * Clamp01(0.5f - d) * Clamp01(width + 0.5f + d));
          });
}

void Raster::GlowRoundedBox(const Box& box, float radius, float spread, Rgb colour, float strength)
{
    // Shade visits only the bounds it is given, so they are widened by the spread while the
    // distance is still measured from the original box.
    const Box reach{box.x - spread, box.y - spread, box.w + 2 * spread, box.h + 2 * spread};
    Shade(reach, [&](float px, float py) { return RoundedBoxDistance(box, radius, px, py); },
          [&](int x, int y, float, float d) {
              if (d <= 0) return;
              // Squaring makes the glow drop quickly near the box: halfway through the spread a
              // quarter of the strength is left.
              const float fade = 1 - Clamp01(d / spread);
              Blend(x, y, colour, strength * fade * fade);
          });
}

void Raster::FillCircle(Point centre, float radius, Rgb colour, float alpha)
{
    const Box bounds{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    Shade(bounds, [&](float px, float py) { return std::hypot(px - centre.x, py - centre.y) - radius; },
          [&](int x, int y, float, float d) { Blend(x, y, colour, alpha * Clamp01(0.5f - d)); });
}

void Raster::RimCircle(Point centre, float radius, float width, Rgb colour, float alpha)
{
    const Box bounds{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    Shade(bounds, [&](float px, float py) { return std::hypot(px - centre.x, py - centre.y) - radius; },
          [&](int x, int y, float, float d) {
              Blend(x, y, colour, alpha * Clamp01(0.5f - d) * Clamp01(width + 0.5f + d));
          });
}

void Raster::FillPolygon(const std::vector<Point>& points, Rgb colour, float alpha)
{
    if (points.size() < 3) return;
    Box bounds{points[0].x, points[0].y, 0, 0};
    float right = bounds.x, bottom = bounds.y;
    for (const Point& p : points) {
        bounds.x = std::min(bounds.x, p.x), bounds.y = std::min(bounds.y, p.y);
        right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    }
    bounds.w = right - bounds.x, bounds.h = bottom - bounds.y;
    auto distance = [&](float px, float py) {
        bool inside = false;
        float nearest = 1e9f;
        // j trails i and starts at the last point, so the outline closes itself and needs no
        // repeated first point.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[i], b = points[j];
            // Even-odd test: each edge crossed to the right of the pixel flips the state, so
            // winding direction does not matter and doubly enclosed areas stay empty. The first
            // condition also skips horizontal edges, which would divide by zero.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
            nearest = std::min(nearest, SegmentDistance(a, b, px, py));
        }
        return inside ? -nearest : nearest;
    };
    Shade(bounds, distance, [&](int x, int y, float, float d) { Blend(x, y, colour, alpha * Clamp01(0.5f - d)); });
}

void Raster::Line(Point from, Point to, float width, Rgb colour, float alpha)
{
    const float half = width / 2;
    const Box bounds{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::fabs(to.x - from.x) + width,
                     std::fabs(to.y - from.y) + width};
    // Measuring from the segment and subtracting half the width gives round ends, so a line of no
    // length draws a dot.
    Shade(bounds, [&](float px, float py) { return SegmentDistance(from, to, px, py) - half; },
          [&](int x, int y, float, float d) { Blend(x, y, colour, alpha * Clamp01(0.5f - d)); });
}

void Raster::GreyOut()
{
    // Each pixel depends only on itself, so working in place is fine. Pure red becomes grey 76.5
    // and is stored as 61. A second call would dim the picture again.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) Blend(x, y, Scale(Desaturate(At(x, y), 1), 0.8f), 1);
}

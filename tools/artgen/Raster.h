// The generator's drawing surface: rows of 0xRRGGBB pixels and a few anti-aliased shapes, each
// blended over what is already there.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    float r = 0, g = 0, b = 0;  // 0..255
};

Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float factor);
// The same colour with its saturation taken down by `amount` (0..1) towards its grey.
Rgb Desaturate(Rgb c, float amount);
Rgb FromHex(uint32_t hex);

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    Box Inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    float CentreX() const { return x + w / 2; }
    float CentreY() const { return y + h / 2; }
};

struct Point {
    float x = 0, y = 0;
};

class Raster {
public:
    Raster(int width, int height, Rgb fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }

    Rgb At(int x, int y) const;
    // Blends `colour` into one pixel with coverage `alpha` (0..1).
    void Blend(int x, int y, Rgb colour, float alpha);

    // A rounded rectangle filled from `top` to `bottom` colour.
    void FillRoundedBox(const Box& box, float radius, Rgb top, Rgb bottom, float alpha = 1);
    // The outline of a rounded rectangle, `width` pixels wide, inside the box.
    void RimRoundedBox(const Box& box, float radius, float width, Rgb colour, float alpha = 1);
    // A soft glow that fades out over `spread` pixels around the rounded box.
    void GlowRoundedBox(const Box& box, float radius, float spread, Rgb colour, float strength);
    void FillCircle(Point centre, float radius, Rgb colour, float alpha = 1);
    void RimCircle(Point centre, float radius, float width, Rgb colour, float alpha = 1);
    void FillPolygon(const std::vector<Point>& points, Rgb colour, float alpha = 1);
    void Line(Point from, Point to, float width, Rgb colour, float alpha = 1);

    // Takes the colour out of the whole picture and dims it, as a memory.
    void GreyOut();

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;

    // Coverage of each pixel in the box's bounds from a signed distance (negative inside).
    template <class Distance, class Paint>
    void Shade(const Box& bounds, Distance distance, Paint paint);
};

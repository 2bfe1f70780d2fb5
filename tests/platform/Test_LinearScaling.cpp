// A part of a picture smoothed to another size is that part of SDL's own smoothing of the whole, pixel
// for pixel, growing and shrinking, at the window's odd scales and at the picture's edges.
#include "platform/LinearScaling.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
// Every pixel of its own colour, so that a sample taken from a neighbour shows.
std::vector<uint32_t> Distinct(int width, int height)
{
    std::vector<uint32_t> pixels;
    uint32_t noise = 12345;
    for (int i = 0; i < width * height; ++i) {
        noise = noise * 1664525u + 1013904223u;
        pixels.push_back(noise >> 8);
    }
    return pixels;
}

std::vector<uint32_t> SdlStretched(std::vector<uint32_t> pixels, int width, int height, int toWidth, int toHeight)
{
    std::vector<uint32_t> out(size_t(toWidth) * size_t(toHeight));
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                           SDL_PIXELFORMAT_XRGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), toWidth, toHeight, 32, toWidth * 4,
                                                         SDL_PIXELFORMAT_XRGB8888);
    EXPECT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0) << SDL_GetError();
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return out;
}
} // namespace

TEST(LinearScaling, APartIsThatPartOfSdlsSmoothingOfTheWhole)
{
    struct Case {
        int width, height, toWidth, toHeight;
        Rect part;
    };
    const Case cases[] = {
        {375, 521, 452, 628, {0, 0, 452, 628}},     // a form's ground in a window 1.2057 times the desktop
        {375, 521, 452, 628, {443, 120, 4, 57}},    // a strip of it at its right edge
        {375, 521, 452, 628, {61, 627, 319, 1}},    // its last row
        {264, 47, 319, 56, {0, 0, 319, 56}},        // a button, and its other height at the same scale
        {264, 47, 319, 57, {100, 20, 50, 37}},
        {300, 200, 210, 140, {0, 0, 210, 140}},     // shrunk
        {300, 200, 97, 31, {5, 3, 90, 27}},
        {2, 2, 9, 7, {0, 0, 9, 7}},                 // the smallest picture smoothed so
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> pixels = Distinct(c.width, c.height);
        const std::vector<uint32_t> whole = SdlStretched(pixels, c.width, c.height, c.toWidth, c.toHeight);
        std::vector<uint32_t> part(size_t(c.part.w) * size_t(c.part.h));
        ScalePartLinear(pixels.data(), c.width, c.height, c.toWidth, c.toHeight, c.part, part.data(), c.part.w * 4);
        int differing = 0;
        for (int y = 0; y < c.part.h; ++y)
            for (int x = 0; x < c.part.w; ++x)
                differing += part[size_t(y) * size_t(c.part.w) + size_t(x)] !=
                             whole[size_t(c.part.y + y) * size_t(c.toWidth) + size_t(c.part.x + x)];
        EXPECT_EQ(differing, 0) << c.width << "x" << c.height << " to " << c.toWidth << "x" << c.toHeight
                                << ", part at " << c.part.x << "," << c.part.y;
    }
    const std::vector<uint32_t> same = Distinct(40, 30);
    std::vector<uint32_t> copy(same.size());
    ScalePartLinear(same.data(), 40, 30, 40, 30, {0, 0, 40, 30}, copy.data(), 40 * 4);
    EXPECT_EQ(copy, same) << "at its own size a picture is copied as it is";
    EXPECT_FALSE(LinearlyScalable(1, 50));
    EXPECT_FALSE(LinearlyScalable(50, 1));
    EXPECT_TRUE(LinearlyScalable(2, 2));
}

// The window against a whole repaint: old pixels fail, named by the area they cover, while the few
// pixels a level or two off that the smoothing of a scaled picture leaves at a repaint's edge pass.
#include "platform/FrameDifference.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int Width = 96, Height = 64;
constexpr uint32_t Glass = 0x142036;
constexpr uint32_t Black = 0x000000;

// A glass-coloured window with `paint` applied to its pixels.
Picture Window(const std::function<void(std::vector<uint32_t>&)>& paint = nullptr)
{
    std::vector<uint32_t> pixels(size_t(Width) * Height, Glass);
    if (paint) paint(pixels);
    return Picture(Width, Height, std::move(pixels));
}

void Fill(std::vector<uint32_t>& pixels, const Rect& r, uint32_t color)
{
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) pixels[size_t(y) * Width + x] = color;
}

} // namespace

TEST(FrameDifference, FindsOldPixelsAndPassesTheSmoothingAtARepaintsEdge)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<uint32_t>&)> stale;
        std::vector<Rect> areas;
    };
    const Case cases[] = {
        {"the same picture", nullptr, {}},
        {"a column of pixels two levels off, as smoothing leaves it",
         [](auto& p) { Fill(p, {40, 0, 1, Height}, Glass + 0x020202); }, {}},
        {"four pixels far off in one tile", [](auto& p) { Fill(p, {3, 3, 2, 2}, Black); }, {}},
        {"the top edge of a closed box's frame, one line across three tiles",
         [](auto& p) { Fill(p, {8, 20, 40, 1}, Black); }, {{0, 16, 48, 16}}},
        {"a black strip beside a box, down two tiles", [](auto& p) { Fill(p, {70, 10, 6, 30}, Black); },
         {{64, 0, 16, 48}}},
        {"two blocks apart", [](auto& p) { Fill(p, {0, 0, 10, 10}, Black), Fill(p, {80, 50, 16, 14}, Black); },
         {{0, 0, 16, 16}, {80, 48, 16, 16}}},
        {"blocks touching at a tile's corner are one area",
         [](auto& p) { Fill(p, {10, 10, 6, 6}, Black), Fill(p, {16, 16, 6, 6}, Black); }, {{0, 0, 32, 32}}},
    };
    const Picture fresh = Window();
    for (const Case& c : cases) EXPECT_EQ(FrameAreasThatDiffer(Window(c.stale), fresh), c.areas) << c.what;
}

TEST(FrameDifference, APictureOfAnotherSizeDiffersEverywhere)
{
    const Picture smaller(Width / 2, Height, std::vector<uint32_t>(size_t(Width / 2) * Height, Glass));
    EXPECT_EQ(FrameAreasThatDiffer(smaller, Window()), (std::vector<Rect>{{0, 0, Width, Height}}));
}

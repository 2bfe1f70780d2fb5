/*
 * Draws a ground picture over a client area with one stretched draw or as three upright slices,
 * the outer two scaled evenly and the middle one taking up the remaining width. Draw picks the way
 * by comparing shapes, and calls Cut only when the picture's id differs from the one the slices
 * came from, so repeated draws of one picture copy no pixels.
 */
#include "platform/GroundSlices.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
// Of the picture's width, each side's: its rim and its rounded corners lie within.
constexpr int SideWidth = 24;

PicturePtr Slice(const Picture& ground, int left, int width)
{
    const int height = ground.Height();
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    const uint32_t* rows = ground.Pixels();
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = rows + size_t(y) * size_t(ground.Width()) + size_t(left);
        std::copy(from, from + width, pixels.begin() + ptrdiff_t(y) * width);
    }
    return std::make_shared<Picture>(width, height, std::move(pixels));
}
} // namespace

void GroundSlices::Draw(Canvas& canvas, const Picture& ground, const Rect& client)
{
    const int width = ground.Width(), height = ground.Height();
    // Within a pixel of the picture's own shape, or too narrow for its sides, it is stretched whole.
    const bool ownShape = height == 0 || std::abs(client.w * height - width * client.h) <= height;
    // The zero-height test comes first, so nothing is divided by 0. An 800 x 600 picture over 1000
    // x 600 differs by 120000, more than 600: side is 24 and the middle gets 952.
    const int side = ownShape ? 0 : SideWidth * client.h / height;
    if (ownShape || width <= 2 * SideWidth || client.w <= 2 * side) {
        canvas.DrawPicture(ground, client);
        return;
    }
    if (cutFrom_ != ground.Id()) Cut(ground);
    canvas.DrawPicture(*left_, {client.x, client.y, side, client.h});
    canvas.DrawPicture(*middle_, {client.x + side, client.y, client.w - 2 * side, client.h});
    canvas.DrawPicture(*right_, {client.x + client.w - side, client.y, side, client.h});
}

void GroundSlices::Cut(const Picture& ground)
{
    left_ = Slice(ground, 0, SideWidth);
    middle_ = Slice(ground, SideWidth, ground.Width() - 2 * SideWidth);
    right_ = Slice(ground, ground.Width() - SideWidth, SideWidth);
    cutFrom_ = ground.Id();
}

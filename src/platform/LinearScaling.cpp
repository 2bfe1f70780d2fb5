#include "platform/LinearScaling.h"

#include <cstddef>

namespace {
// Positions in the picture are fixed-point numbers with 16 bits of fraction; the blend weights keep
// the top 7 of them. Each output pixel blends four picture pixels, the two rows first, without
// rounding in between.
constexpr int PositionBits = 16;
constexpr int WeightBits = 7;
constexpr int WeightOne = 1 << WeightBits;

int WholeOf(int64_t position)
{
    return int(uint32_t(position) >> PositionBits);
}

int WeightOf(int64_t position)
{
    return int(uint32_t(position >> (PositionBits - WeightBits)) & (WeightOne - 1));
}

// Where the output pixels along one axis sample the picture: each blends two neighbouring picture
// pixels, the centres of the output's pixels lined up with the picture's. Those before the centre of
// the picture's first pixel take that pixel, those past the centre of its last one that pixel.
class Axis {
public:
    Axis(int pictureSize, int outputSize) : last_(pictureSize - 2)
    {
        step_ = int((uint32_t(pictureSize) << PositionBits) / uint32_t(outputSize));
        constexpr int Half = 1 << (PositionBits - 1);
        start_ = int((int64_t(step_) * Half + Half) >> PositionBits) - Half;
        // SDL counts the output pixels past the last pair while stepping; from them on, all are.
        trailingFrom_ = outputSize;
        int64_t position = start_;
        for (int i = 0; i < outputSize; ++i, position += step_)
            if (position >= 0 && WholeOf(position) > last_ && trailingFrom_ == outputSize) trailingFrom_ = i;
    }

    // The first of the two picture pixels that output pixel `i` blends, and the weight of the second.
    void Sample(int i, int& first, int& weight) const
    {
        const int64_t position = start_ + int64_t(i) * step_;
        if (position < 0) {
            first = 0;
            weight = 0;
        } else if (i >= trailingFrom_) {
            first = last_;
            weight = WeightOne;
        } else {
            first = WholeOf(position);
            weight = WeightOf(position);
        }
    }

private:
    int last_;  // the first pixel of the picture's last pair
    int start_ = 0;
    int step_ = 0;
    int trailingFrom_ = 0;
};

uint32_t Blend(const uint32_t* top, const uint32_t* bottom, int across, int down)
{
    const auto* a = reinterpret_cast<const uint8_t*>(top);
    const auto* b = reinterpret_cast<const uint8_t*>(bottom);
    uint32_t pixel = 0;
    auto* out = reinterpret_cast<uint8_t*>(&pixel);
    for (int byte = 0; byte < 4; ++byte) {
        const int left = (WeightOne - down) * a[byte] + down * b[byte];
        const int right = (WeightOne - down) * a[byte + 4] + down * b[byte + 4];
        out[byte] = uint8_t(((WeightOne - across) * left + across * right) >> (2 * WeightBits));
    }
    return pixel;
}
} // namespace

bool LinearlyScalable(int width, int height)
{
    return width >= 2 && height >= 2;
}

void ScalePartLinear(const uint32_t* pixels, int width, int height, int toWidth, int toHeight, const Rect& part,
                     uint32_t* out, int outPitch)
{
    const Axis across(width, toWidth), down(height, toHeight);
    for (int y = 0; y < part.h; ++y) {
        int row = 0, rowWeight = 0;
        down.Sample(part.y + y, row, rowWeight);
        const uint32_t* top = pixels + size_t(row) * size_t(width);
        auto* line = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + size_t(y) * size_t(outPitch));
        for (int x = 0; x < part.w; ++x) {
            int column = 0, columnWeight = 0;
            across.Sample(part.x + x, column, columnWeight);
            line[x] = Blend(top + column, top + width + column, columnWeight, rowWeight);
        }
    }
}

#include "platform/LinearScaling.h"

#include <cstddef>
#include <vector>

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

// The two neighbouring pixels of the picture (columns or rows) that an output pixel blends: the first
// one, and the weight of the second.
struct Sample {
    int first = 0;
    int weight = 0;
};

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
            if (position >= 0 && WholeOf(position) > last_) {
                trailingFrom_ = i;
                break;
            }
    }

    // What output pixel `i` blends.
    Sample At(int i) const
    {
        const int64_t position = start_ + int64_t(i) * step_;
        if (position < 0) return {0, 0};
        if (i >= trailingFrom_) return {last_, WeightOne};
        return {WholeOf(position), WeightOf(position)};
    }

private:
    int last_;  // the first pixel of the picture's last pair
    int start_ = 0;
    int step_ = 0;
    int trailingFrom_ = 0;
};

} // namespace

bool LinearlyScalable(int width, int height)
{
    return width >= 2 && height >= 2;
}

// Each row of the part blends two rows of the picture first, over the columns the part samples, then
// those blends across.
void ScalePartLinear(const uint32_t* pixels, int width, int height, int toWidth, int toHeight, const Rect& part,
                     uint32_t* out, int outPitch)
{
    if (part.Empty()) return;
    const Axis across(width, toWidth), down(height, toHeight);
    std::vector<Sample> columns(size_t(part.w));
    for (int x = 0; x < part.w; ++x) columns[size_t(x)] = across.At(part.x + x);
    const int from = columns.front().first, to = columns.back().first + 2;  // the picture's columns used
    std::vector<uint16_t> rows(size_t(to - from) * 4);  // per byte: the two rows blended, 14 bits at most
    for (int y = 0; y < part.h; ++y) {
        const Sample row = down.At(part.y + y);
        const auto* top = reinterpret_cast<const uint8_t*>(pixels + size_t(row.first) * size_t(width) + size_t(from));
        const uint8_t* bottom = top + size_t(width) * 4;
        for (size_t byte = 0; byte < rows.size(); ++byte)
            rows[byte] = uint16_t((WeightOne - row.weight) * top[byte] + row.weight * bottom[byte]);
        auto* line = reinterpret_cast<uint8_t*>(out) + size_t(y) * size_t(outPitch);
        for (const Sample& column : columns) {
            const uint16_t* left = &rows[size_t(column.first - from) * 4];
            for (int byte = 0; byte < 4; ++byte, ++line) {
                const int blended = (WeightOne - column.weight) * left[byte] + column.weight * left[byte + 4];
                *line = uint8_t(blended >> (2 * WeightBits));
            }
        }
    }
}

#include "platform/LinearScaling.h"

#include <cstddef>
#include <cstring>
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

// Vectors of the compilers' own, for every architecture alike: a pixel's two neighbours' bytes as the
// rows' blend gives them, and their weights, in floats, which hold every product and sum of the blend
// exactly (none reaches 2^23) and multiply four at a time where integers of 32 bits do not.
using BlendedPair = uint16_t __attribute__((vector_size(16)));
using PairWeights = float __attribute__((vector_size(32)));
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int32_t __attribute__((vector_size(16)));
using PixelBytes = uint8_t __attribute__((vector_size(4)));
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
    const int from = across.At(part.x).first, to = across.At(part.x + part.w - 1).first + 2;  // the columns used
    struct Column {
        PairWeights weights;  // of the left pixel's four bytes, then the right one's
        size_t at;            // the left pixel's first byte in the rows' blend
    };
    std::vector<Column> columns(size_t(part.w));
    for (int x = 0; x < part.w; ++x) {
        const Sample column = across.At(part.x + x);
        const float left = float(WeightOne - column.weight), right = float(column.weight);
        columns[size_t(x)].weights = PairWeights{left, left, left, left, right, right, right, right};
        columns[size_t(x)].at = size_t(column.first - from) * 4;
    }
    std::vector<uint16_t> rows(size_t(to - from) * 4);  // per byte: the two rows blended, 15 bits at most
    for (int y = 0; y < part.h; ++y) {
        const Sample row = down.At(part.y + y);
        const auto* top = reinterpret_cast<const uint8_t*>(pixels + size_t(row.first) * size_t(width) + size_t(from));
        const uint8_t* bottom = top + size_t(width) * 4;
        const auto upper = uint16_t(WeightOne - row.weight), lower = uint16_t(row.weight);
        for (size_t byte = 0; byte < rows.size(); ++byte)
            rows[byte] = uint16_t(uint16_t(upper * top[byte]) + uint16_t(lower * bottom[byte]));
        auto* line = reinterpret_cast<uint8_t*>(out) + size_t(y) * size_t(outPitch);
        for (const Column& column : columns) {
            BlendedPair pair;
            std::memcpy(&pair, &rows[column.at], sizeof pair);
            const PairWeights weighted = __builtin_convertvector(pair, PairWeights) * column.weights;
            const Channels sum = __builtin_shufflevector(weighted, weighted, 0, 1, 2, 3) +
                                 __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7);
            const WholeChannels whole = __builtin_convertvector(sum, WholeChannels) >> (2 * WeightBits);
            const auto pixel = __builtin_convertvector(whole, PixelBytes);
            std::memcpy(line, &pixel, sizeof pixel);
            line += 4;
        }
    }
}

/*
 * Copies, fills and blends 32-bit pixels directly in a surface's memory. SeeThroughRuns scans a
 * picture once and records its opaque and partly see-through stretches row by row; Draw then
 * visits only those. Opaque stretches are copied at once, while partly see-through pixels are
 * gathered from all rows into a BlendStrip, blended by a single SDL blit and written back to where
 * they came from. The strip is lent by the caller, so its surfaces can serve many drawings.
 */
#include "platform/WindowPixels.h"

#include <algorithm>
#include <cstring>

namespace {
enum class Cover { None, Whole, Part };

Cover CoverOf(uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    return alpha == 0 ? Cover::None : alpha == 0xFF ? Cover::Whole : Cover::Part;
}

uint32_t* PixelAt(SDL_Surface* surface, int x, int y)
{
    // The pitch counts bytes, so the row is found on a byte pointer and only x steps in pixels.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch)) + x;
}

const uint32_t* RowOf(const uint32_t* pixels, int pitch, int y)
{
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch));
}

} // namespace

void CopyRows(const void* source, int sourcePitch, SDL_Point from, SDL_Surface* target, const SDL_Rect& to)
{
    const size_t bytes = size_t(to.w) * 4;
    const auto* in = static_cast<const uint8_t*>(source) + size_t(from.y) * size_t(sourcePitch) + size_t(from.x) * 4;
    auto* out = reinterpret_cast<uint8_t*>(PixelAt(target, to.x, to.y));
    for (int row = 0; row < to.h; ++row, in += sourcePitch, out += target->pitch) std::memcpy(out, in, bytes);
}

void FillRows(SDL_Surface* target, const SDL_Rect& area, uint32_t pixel)
{
    for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(PixelAt(target, area.x, y), area.w, pixel);
}

SeeThroughRuns::SeeThroughRuns(const uint32_t* argb, int pitch, int width, int height)
{
    // A row's runs end where the next row's begin, so a wholly see-through row just repeats the
    // same index. Alphas 0, 0, 255, 255, 128 give the runs {2, 2, opaque} and {4, 1, blended}.
    rowStarts_.reserve(size_t(height) + 1);
    for (int y = 0; y < height; ++y) {
        rowStarts_.push_back(runs_.size());
        const uint32_t* row = RowOf(argb, pitch, y);
        for (int x = 0; x < width;) {
            const Cover cover = CoverOf(row[x]);
            int end = x + 1;
            while (end < width && CoverOf(row[end]) == cover) ++end;
            if (cover != Cover::None) runs_.push_back({x, end - x, cover == Cover::Part});
            if (cover == Cover::Part) blendedPixels_ += size_t(end - x);
            x = end;
        }
    }
    rowStarts_.push_back(runs_.size());
}

BlendStrip::~BlendStrip()
{
    SDL_FreeSurface(over_);
    SDL_FreeSurface(under_);
}

bool BlendStrip::Ready(size_t pixels, Uint32 targetFormat)
{
    if (over_ && under_ && size_t(over_->w) >= pixels && under_->format->format == targetFormat) return true;
    // The strip never shrinks: one of 300 pixels asked for 200 in another format is rebuilt at
    // 300.
    const int width = int(std::max(pixels, size_t(over_ ? over_->w : 0)));
    SDL_FreeSurface(over_);
    SDL_FreeSurface(under_);
    over_ = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    under_ = SDL_CreateRGBSurfaceWithFormat(0, width, 1, 32, targetFormat);
    beneath_.resize(size_t(width));
    return over_ && under_ && SDL_SetSurfaceBlendMode(over_, SDL_BLENDMODE_BLEND) == 0;
}

void BlendStrip::Blend(size_t count)
{
    // A picture without blended pixels gets here without Ready, when the surfaces may still be
    // null.
    if (count == 0) return;
    auto* under = static_cast<uint32_t*>(under_->pixels);
    for (size_t i = 0; i < count; ++i) under[i] = *beneath_[i];
    SDL_Rect row{0, 0, int(count), 1};
    if (SDL_BlitSurface(over_, &row, under_, &row) != 0) return;
    for (size_t i = 0; i < count; ++i) *beneath_[i] = under[i];
}

bool SeeThroughRuns::Draw(const uint32_t* argb, int pitch, const SDL_Rect& place, SDL_Surface* target,
                          const SDL_Rect& shown, BlendStrip& strip) const
{
    // Room for the whole picture's blended pixels is enough for any part of it, and asking before
    // the first copy keeps the target untouched on failure.
    if (blendedPixels_ > 0 && !strip.Ready(blendedPixels_, target->format->format)) return false;
    auto* over = blendedPixels_ > 0 ? static_cast<uint32_t*>(strip.over_->pixels) : nullptr;
    size_t count = 0;
    const int left = shown.x, right = shown.x + shown.w;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const size_t row = size_t(y - place.y);
        if (row + 1 >= rowStarts_.size()) break;
        const uint32_t* in = RowOf(argb, pitch, int(row));
        uint32_t* out = PixelAt(target, 0, y);
        for (size_t i = rowStarts_[row]; i < rowStarts_[row + 1]; ++i) {
            const Run& run = runs_[i];
            // Both ends are target columns. With the picture at 10, a run at 5 of width 10 covers
            // 15 to 25; if the shown part starts at 20, columns 20 to 25 are drawn, from picture
            // column 10 on.
            const int from = std::max(place.x + run.x, left), to = std::min(place.x + run.x + run.w, right);
            if (from >= to) continue;
            if (!run.blended) {
                std::memcpy(out + from, in + (from - place.x), size_t(to - from) * 4);
                continue;
            }
            for (int x = from; x < to; ++x, ++count) {
                over[count] = in[x - place.x];
                // Remembers the address in the target, since neighbours in the strip may lie in
                // different runs or rows.
                strip.beneath_[count] = out + x;
            }
        }
    }
    strip.Blend(count);
    return true;
}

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
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + size_t(y) * size_t(surface->pitch)) + x;
}

const uint32_t* RowOf(const uint32_t* pixels, int pitch, int y)
{
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * size_t(pitch));
}

// The partly see-through pixels over what lies beneath them, as one row each, blended by SDL as its
// blit of the texture into the target blends them; the results go back to the target.
void BlendAsSdlDoes(std::vector<uint32_t>& over, const std::vector<uint32_t*>& beneath, SDL_Surface* target)
{
    if (over.empty()) return;
    std::vector<uint32_t> blended(beneath.size());
    for (size_t i = 0; i < beneath.size(); ++i) blended[i] = *beneath[i];
    const int count = int(over.size());
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(over.data(), count, 1, 32, count * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* result =
        SDL_CreateRGBSurfaceWithFormatFrom(blended.data(), count, 1, 32, count * 4, target->format->format);
    if (source && result && SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND) == 0 &&
        SDL_BlitSurface(source, nullptr, result, nullptr) == 0)
        for (size_t i = 0; i < beneath.size(); ++i) *beneath[i] = blended[i];
    SDL_FreeSurface(source);
    SDL_FreeSurface(result);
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

void SeeThroughRuns::Draw(const uint32_t* argb, int pitch, const SDL_Rect& place, SDL_Surface* target,
                          const SDL_Rect& shown) const
{
    std::vector<uint32_t> over;
    std::vector<uint32_t*> beneath;
    over.reserve(blendedPixels_);
    beneath.reserve(blendedPixels_);
    const int left = shown.x, right = shown.x + shown.w;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const size_t row = size_t(y - place.y);
        if (row + 1 >= rowStarts_.size()) break;
        const uint32_t* in = RowOf(argb, pitch, int(row));
        uint32_t* out = PixelAt(target, 0, y);
        for (size_t i = rowStarts_[row]; i < rowStarts_[row + 1]; ++i) {
            const Run& run = runs_[i];
            const int from = std::max(place.x + run.x, left), to = std::min(place.x + run.x + run.w, right);
            if (from >= to) continue;
            if (!run.blended) {
                std::memcpy(out + from, in + (from - place.x), size_t(to - from) * 4);
                continue;
            }
            for (int x = from; x < to; ++x) {
                over.push_back(in[x - place.x]);
                beneath.push_back(out + x);
            }
        }
    }
    BlendAsSdlDoes(over, beneath, target);
}

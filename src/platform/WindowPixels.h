// Drawing straight into the window's own pixels, where SDL's software renderer draws: the canvas
// copies the sky and its pictures' textures there itself, pixel for pixel what the renderer would
// draw, at the cost of the pixels that show. Only src/platform sees this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// Copies `to` (an area of the target, already cut by its clip and its edges) from the source's pixels
// at `from`, row by row with the C library's copy. SDL's own copy streams aligned rows past the
// cache, which the window's pixels, read by the display right afterwards, pay for with about half as
// much time again.
void CopyRows(const void* source, int sourcePitch, SDL_Point from, SDL_Surface* target, const SDL_Rect& to);

// Fills an area of the target (already cut by its clip and its edges) with the pixel value, with
// plain stores: SDL's fill streams past the cache as its copy does.
void FillRows(SDL_Surface* target, const SDL_Rect& area, uint32_t pixel);

// Two rows kept between drawings: partly see-through pixels and those beneath them, which SDL's blit
// blends as it blends a whole texture (its way of blending worked out once for the pair).
class BlendStrip {
public:
    BlendStrip() = default;
    ~BlendStrip();
    BlendStrip(const BlendStrip&) = delete;
    BlendStrip& operator=(const BlendStrip&) = delete;

private:
    friend class SeeThroughRuns;
    SDL_Surface* over_ = nullptr;
    SDL_Surface* under_ = nullptr;
    std::vector<uint32_t*> beneath_;

    // Room for that many pixels over a target of that format.
    bool Ready(size_t pixels, Uint32 targetFormat);
    // Blends the first `count` pixels over those beneath them and puts the results back there.
    void Blend(size_t count);
};

// A see-through picture's rows as runs of opaque pixels and of partly see-through ones (a scaled
// picture's smoothed edge); the pixels between them are wholly see-through. Found once, when the
// picture's texture is first drawn into the window.
class SeeThroughRuns {
public:
    SeeThroughRuns(const uint32_t* argb, int pitch, int width, int height);
    // Draws the picture's pixels (`argb`, the ones the runs were found in) placed at `place` into the
    // target, within `shown` (a part of `place` inside the target): the opaque runs copied, the
    // partly see-through pixels blended by SDL's own blending of the picture's format into the
    // target's, so that each pixel comes out as SDL's blending of the whole texture gives it. False,
    // drawing nothing, when there is no memory for the blending.
    bool Draw(const uint32_t* argb, int pitch, const SDL_Rect& place, SDL_Surface* target, const SDL_Rect& shown,
              BlendStrip& strip) const;

private:
    struct Run {
        int x;
        int w;
        bool blended;
    };
    std::vector<Run> runs_;
    size_t blendedPixels_ = 0;
    std::vector<size_t> rowStarts_;  // where each row's runs begin in runs_, and one past the last row's
};

// Smoothing a picture to another size as SDL's linear stretch does (SDL_SoftStretchLinear), pixel
// for pixel, but for any part of the result alone: the canvas draws the small part of a large
// picture that shows between the controls over it without smoothing all of the picture first.
#pragma once

#include "platform/Geometry.h"

#include <cstdint>

// Whether a picture of that size can be smoothed so: SDL's stretch blends each pixel with the next,
// and one a single pixel wide or high has none.
bool LinearlyScalable(int width, int height);

// The `part` (within `toWidth` x `toHeight`) of the picture `pixels` (`width` x `height`, 32-bit, rows
// packed) smoothed to `toWidth` x `toHeight`, into `out` (rows `outPitch` bytes apart), its top-left
// pixel that of the part.
void ScalePartLinear(const uint32_t* pixels, int width, int height, int toWidth, int toHeight, const Rect& part,
                     uint32_t* out, int outPitch);

// Moving pixels between SDL surfaces and pictures, for the drawing code of src/platform.
#pragma once

#include "platform/Picture.h"

#include <SDL.h>

// Copies an area of a surface in SDL_PIXELFORMAT_XRGB8888; the area is cut at the surface's edges.
PicturePtr CopySurface(const SDL_Surface* surface, const Rect& area);

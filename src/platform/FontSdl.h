// Text rendering for the drawing code of src/platform.
#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"

#include <SDL.h>

#include <string>

// One line of UTF-8 text in the user-interface font, anti-aliased with alpha; nullptr when no font
// can be opened. The caller frees the surface.
SDL_Surface* RenderTextSurface(const std::string& text, int pixelSize, Color color, unsigned style = FontNormal);

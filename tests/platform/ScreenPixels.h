// Looking for drawn text in a screenshot: anti-aliased glyphs are judged by their strongest pixels.
#pragma once

#include "platform/Picture.h"

// How many pixels inside `area` of the picture lie within `tolerance` of the colour in every channel.
int CountPixels(const Picture& picture, const Rect& area, Color color, int tolerance = 0);
// The rows of `area` holding any pixel that differs from `background`.
int InkedRows(const Picture& picture, const Rect& area, Color background);

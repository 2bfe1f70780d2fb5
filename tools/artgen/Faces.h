// Draws one picture of the catalogue by its kind:
//   panel   a screen slice or panel of dark glass (words: an optional title); a bare slice with
//           window=WxH at=X,Y is its window's ground there, fitting=NAME adds a fitting (Fittings.h)
//   ground  the ground of a whole window of that size (WindowGround.h)
//   button  a control's face: words and an optional glyph; look=lit|grey|on|off for its variants
//   bar     a value bar filled to the row's number (of=N when the range is not 0..100)
//   count   a number shown as pips (of=N) or as digits
//   logo    a faction's or a profession's emblem in its accent, with its name
//   check   a checkbox, ticked with look=on
//   frame   a rim around a dark middle that the game draws into
//   radar   a reinforcement's blips closing in, by the row's number (the stage)
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster DrawPicture(const PictureOrder& order, Lettering& lettering);
// Throws std::runtime_error naming the row when a kind, look or glyph is not one of the known.
void CheckOrder(const PictureOrder& order);

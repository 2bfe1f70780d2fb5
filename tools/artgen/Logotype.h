// The game's name drawn as its logotype, on the start menu, the credits and the manual's cover:
//   logotype  "VIZIZIDE" in warm metal lit from above with a blue glow, and the 5 in a gold ring;
//             stack puts the 5 under the name (a square place); bare lays it on the plain glass of a
//             window's slices instead of the dark of a page.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster Logotype(const PictureOrder& order, Lettering& lettering);

// The game's name drawn as its logotype, on the start menu, the credits and the manual's cover:
//   logotype  "VIZIZIDE" in warm metal lit from above with a blue glow, and the 5 in a gold ring;
//             stack puts the 5 under the name (a square place); bare lays it on one flat glass
//             instead of the dark of a page, window=WxH at=X,Y on its window's ground, and
//             corners=LEFTxRIGHT keeps the name and the ring clear of the pictures the window lays
//             over its lower corners.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster Logotype(const PictureOrder& order, Lettering& lettering);

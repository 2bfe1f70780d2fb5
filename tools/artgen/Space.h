// Deep space, the ground of every screen where the game happens:
//   space  stars in three depths (many faint far ones, fewer brighter ones, a few near ones with
//          rays), a faint nebula tinted by accent= (the owner's colour; nebula=0..100 its strength,
//          0 for none), distant galaxies (galaxies=N) and calm=x,y,w,h[/x,y,w,h...] areas that
//          keep only the faint stars, where ships fly or words stand.
//   star   a star system on the galaxy map: a glowing star inside its owner's ring, the ring in the
//          faction's colour and shape (accent=), on black for the map to show through.
// The other families lay the same sky behind what they draw.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

#include <cstdint>
#include <vector>

struct SpaceLook {
    uint64_t seed = 0;
    Rgb tint{106, 74, 200};   // the nebula's colour
    float nebula = 0.35f;     // 0 none .. 1 bright
    int galaxies = 2;
    float stars = 1;          // density of the stars against the usual
    std::vector<Box> calm;    // kept to the faint far stars
};

// Paints the whole raster with space.
void PaintSpace(Raster& r, const SpaceLook& look);
// The deep colour of empty space, what a picture laid on a backdrop's calm area shows around it.
Rgb EmptySpace();

Raster Space(const PictureOrder& order, Lettering& lettering);
Raster StarMark(const PictureOrder& order, Lettering& lettering);

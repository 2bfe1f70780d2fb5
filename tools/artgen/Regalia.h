// The captain's uniform and what it carries. The status screen lays the insignia, wings, ribbons
// and medals over the uniform as pictures of their own, so each is drawn on the same flat cloth of
// its faction and the layers join into one uniform:
//   uniform     the chest of the tunic, accent=the faction (none: a civilian's jacket, standing=1..10),
//               cut=com (an admiral's, with gold cords), sex=female
//   insignia    place=shoulder|collar, rank=ensign|2ndLt|1stLt|Lt|Comm|Capt|Adm (the codes the game composes; its
//               commodore and admiral both wear Adm)
//   ribbon      a campaign ribbon, striped from the seed in the faction's colours
//   medal       medal=silver|gold|honour, hanging from its ribbon
//   wings       the pilot wings
//   awardplace  the plain chest cloth where the medals hang
//   rankbadge   the rank's shoulder board on dark glass, for the high scores: numbered 0..7 for the eight ranks
//               (the commodore's three gold shapes, the admiral's gold board), 8 for a rank outside them
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster UniformChest(const PictureOrder& order, Lettering& lettering);
Raster Insignia(const PictureOrder& order, Lettering& lettering);
Raster Ribbon(const PictureOrder& order, Lettering& lettering);
Raster Medal(const PictureOrder& order, Lettering& lettering);
Raster Wings(const PictureOrder& order, Lettering& lettering);
Raster AwardPlace(const PictureOrder& order, Lettering& lettering);
Raster RankBadge(const PictureOrder& order, Lettering& lettering);

// People as flat-shaded busts, lit from the upper left:
//   portrait  race=human|dedivez|alien|droid, sex=male|female, age=1 (a baby)|20|35|50|70|150
//             (greying, lines, a thinning crown), seed=the person (the same face at every age),
//             dress= and hat= (see Bust.h; a uniform by default), their colour by accent=, look=grey
//             for the retirement's memories. Every name is a face of its own.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster Portrait(const PictureOrder& order, Lettering& lettering);

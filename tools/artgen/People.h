// People as flat-shaded busts, lit from the upper left:
//   portrait  race=human|dedivez, sex=male|female, age=20|35|50|70|150 (greying, lines, a thinning
//             crown), seed=the person (the same face at every age), uniform colour by accent=.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster Portrait(const PictureOrder& order, Lettering& lettering);

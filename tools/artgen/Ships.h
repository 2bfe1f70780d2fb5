// Ships seen from above, built from a seeded hull grammar per faction family:
//   ship  size=1..5 (fighter to battleship: the hull's length), faction=federation|outerrim|coalition|
//         dedivez|pirate (the hull family and its paint), seed=the class (one silhouette per class and
//         family), count=N for a formation, view=combat|wire|scene, facing=left|right (combat view),
//         state=shield|fire1..fire8 (the combat frames, a look per gun model), station for what does not
//         fly; missile for a missile in flight seen from the side; view=icon for a blip of the fleet
//         battle or the campaign (colour=blue|red, shape=ship|station|system, look=on when selected,
//         ground=RRGGBB for what it lies on, black if not said); paint=RRGGBB for a hull of no faction.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster Ship(const PictureOrder& order, Lettering& lettering);

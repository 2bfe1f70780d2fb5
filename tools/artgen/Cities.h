// The cities of the planet screen, each its own world's skyline:
//   city  towers=blocks|spires|domes|pyramids|onion|stacks|shacks|jagged (what the city builds),
//         sky=day|dusk|night|red|green|ice, ground=plain|sand|snow|water|rock|grass, suns=1|2;
//         the windows, the heights and the moon are the city's own from its name.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

#include <string>

Raster City(const PictureOrder& order, Lettering& lettering);
bool IsCityStyle(const PictureOrder& order);

// Small scenes that stand for a moment of the game, drawn like posters:
//   poster  subject= one of the combat events (advantage, ambush, asteroids, closequarters,
//           computervirus, longrange, mines, shieldcodes, shielddrop, spacenebula,
//           spacetimedisturbance, sunerruptions, traitor), treasure (an open chest of loot) or news
//           (a newsreader at the desk under the faction's emblem, accent= the faction).
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

#include <string>

Raster Poster(const PictureOrder& order, Lettering& lettering);
bool IsPosterSubject(const std::string& name);

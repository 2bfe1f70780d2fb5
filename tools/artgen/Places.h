// The world's places, lit from the upper left in space:
//   planet  a sphere by class=rock|desert|red|earth|ocean|jungle|ice|toxic|dark|gas|ringed|moon,
//           or a sun, a wormhole, an asteroid field or a base (class=sun|wormhole|asteroids|base);
//           the same name always gives the same surface, and two names of one class differ in
//           colour, seas, ice caps and clouds; capital lights the cities on the night side.
//           look=grey takes its colour away. A small picture (a map icon) lies on pure black; a
//           large one is the place in space (Space.h).
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

#include <string>

Raster Planet(const PictureOrder& order, Lettering& lettering);
bool IsPlanetClass(const std::string& name);

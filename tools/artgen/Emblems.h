// The faction shapes that pair with the faction colours, so that the factions stay apart also to
// colour-blind eyes: Federation circle, Outer Rim hexagon, Coalition diamond, Dedivez triangle,
// pirates a pennant, the player's own a star, the aliens a crescent, anyone else a circle.
#pragma once

#include "Raster.h"

#include <string>

// The faction's shape filling a circle of `radius` around the centre.
void FactionShape(Raster& r, Point centre, float radius, const std::string& faction, Rgb colour, float alpha = 1);
// The emblem of a logo: the shape with a dark heart.
void Emblem(Raster& r, const Box& box, const std::string& faction, Rgb colour);
// A five-pointed star, point up.
void Star(Raster& r, Point centre, float radius, Rgb colour, float alpha = 1);

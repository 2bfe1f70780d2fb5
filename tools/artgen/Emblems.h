// The faction shapes that pair with the faction colours, so that the factions stay apart also to
// colour-blind eyes: Federation circle, Outer Rim hexagon, Coalition diamond, Dedivez triangle,
// pirates a pennant, the player's own a star, the aliens a crescent, anyone else a circle.
#pragma once

#include "Lettering.h"
#include "Raster.h"

#include <string>

// The faction's shape filling a circle of `radius` around the centre.
void FactionShape(Raster& r, Point centre, float radius, const std::string& faction, Rgb colour, float alpha = 1);
// The shape struck as a badge in the colour, lit from the upper left; returns the colour of its sunken
// field, what is drawn on it shows through.
Rgb StruckShape(Raster& r, Point centre, float radius, const std::string& faction, Rgb colour);
// Where a sign goes on the field of a struck shape.
Box SignBox(Point centre, float radius, const std::string& faction);
// The emblem of a logo: the shape struck as a badge in the colour, lit from the upper left, with the
// faction's sign on its sunken field.
void Emblem(Raster& r, Lettering& lettering, const Box& box, const std::string& faction, Rgb colour);
// The glyph of a faction's sign: the Federation's star, the Outer Rim's tools, the Coalition's
// scales, the Dedivez's claws, the pirates' skull, the aliens' atom, a helm for anyone else.
std::string FactionSign(const std::string& faction);
// A five-pointed star, point up.
void Star(Raster& r, Point centre, float radius, Rgb colour, float alpha = 1);

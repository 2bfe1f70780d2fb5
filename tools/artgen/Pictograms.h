// The glyphs that no font has, drawn as shapes in a square: weapons, shields with what they do,
// manoeuvres, tools of trade and crime, craft, and the tutorial's pointing arrows. Each reads at 20
// pixels and at 120. Some carry a font symbol inside (a shield with a star, a speech bubble with a
// skull), so they take the lettering too.
#pragma once

#include "Lettering.h"
#include "Raster.h"

#include <string>
#include <vector>

bool IsPictogram(const std::string& name);
std::vector<std::string> PictogramNames();
// Draws the pictogram centred in the box, as large as fits, in `colour` (no shadow); what is cut out
// of a filled shape shows `hole`, the colour of the face behind it.
void DrawPictogram(Raster& raster, Lettering& lettering, const std::string& name, const Box& box, Rgb colour, Rgb hole);

// The glyphs a face may carry beside its words, by the name the catalogue gives them ("glyph=trade").
// Most are symbols of the caption font's family; a few that no font has are drawn as shapes.
#pragma once

#include "Lettering.h"
#include "Raster.h"

#include <string>

bool IsGlyphName(const std::string& name);
void DrawGlyph(Raster& raster, Lettering& lettering, const std::string& name, const Box& box, Rgb colour);

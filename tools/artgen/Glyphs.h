// The glyph vocabulary: what a face may show beside or instead of its words, by the name the
// catalogue gives it ("glyph=trade"), and the corner badges that tell apart the levels and kinds of
// one family ("level=2", "level=adv", "kind=fast"). Most glyphs are drawn as shapes
// (Pictograms.h); the rest are symbols of the caption font's family.
#pragma once

#include "Lettering.h"
#include "Raster.h"

#include <string>
#include <vector>

bool IsGlyphName(const std::string& name);
bool IsLevelBadge(const std::string& name);
bool IsKindBadge(const std::string& name);
// Every glyph name, for the contact sheet of the vocabulary.
std::vector<std::string> GlyphNames();

// The glyph centred in the box with the soft shadow of the upper-left light; `hole` is the colour of
// the face behind it, which shows through a filled shape's cut-outs.
void DrawGlyph(Raster& raster, Lettering& lettering, const std::string& name, const Box& box, Rgb colour, Rgb hole);
// The side of the square a badge takes in a corner of a face's box.
float BadgeSide(const Box& face);
// The badges in the corners of a face's box: the level at the upper right (a gold numeral, or a gold
// star for the advanced form), the kind at the lower right on a disc of its own colour.
void DrawBadges(Raster& raster, Lettering& lettering, const Box& face, const std::string& level, const std::string& kind, Rgb hole);

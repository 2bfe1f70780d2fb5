// The one look of the whole set: a ship's console of dark blue glass, warm white words, one accent
// for what can be clicked, light from the upper left, and an accent colour and shape per faction.
#pragma once

#include "Raster.h"

#include <string>

namespace Style {
inline const Rgb Page = FromHex(0x070B14);        // the darkest of the set: marks and words on gold
inline const Rgb Ground = FromHex(0x142036);      // the glass every window stands on, behind faces that do
                                                  // not fill their picture and under bare slices
inline const Rgb GlassTop = FromHex(0x1E2E4A);
inline const Rgb GlassBottom = FromHex(0x0B1322);
inline const Rgb PanelRim = FromHex(0x3A5478);
inline const Rgb Accent = FromHex(0x4FC3F7);      // what can be clicked
inline const Rgb LitTop = FromHex(0x2F6595);
inline const Rgb LitBottom = FromHex(0x173A62);
inline const Rgb LitRim = FromHex(0xA8E8FF);
inline const Rgb Words = FromHex(0xF6EEDC);
inline const Rgb DimWords = FromHex(0x8B8F98);
inline const Rgb Highlight = FromHex(0xFFFFFF);   // the upper-left light on rims
inline const Rgb On = FromHex(0x59E07A);
inline const Rgb Off = FromHex(0x2A3A30);
inline const Rgb Danger = FromHex(0xE5533D);
inline const Rgb Warning = FromHex(0xF2B33D);
inline const Rgb Good = FromHex(0x4CD07D);
inline const Rgb Gold = FromHex(0xF0C850);

// Corner radius and rim width for a face of that size.
float Radius(float w, float h);
float RimWidth(float w, float h);

// The accent of a faction by its catalogue name ("federation", "outerrim", "coalition", "dedivez",
// "pirate", "player", "alien"); the clickable accent for any other name.
Rgb FactionColour(const std::string& faction);
} // namespace Style

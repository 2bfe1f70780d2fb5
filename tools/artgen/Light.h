// Light added to a raster rather than paint laid over it: glows, stars and beams brighten what is
// beneath them, as light does, so a nebula shows through a star and two glows add up.
#pragma once

#include "Raster.h"

#include <vector>

// Adds `amount` (0..1 and beyond) of the colour to one pixel.
void AddLight(Raster& r, int x, int y, Rgb colour, float amount);
// A round glow that fades smoothly from its middle to nothing at `radius`.
void Glow(Raster& r, Point centre, float radius, Rgb colour, float strength);
// An elliptical glow: `stretch` times as long along `angle` (radians) as across it.
void GlowEllipse(Raster& r, Point centre, float radius, float stretch, float angle, Rgb colour, float strength);
// A line of light with a soft edge `width` wide, brightest along its middle.
void Beam(Raster& r, Point from, Point to, float width, Rgb colour, float strength);
// A star: a point of light with a halo, and for the bright ones thin rays along the axes.
void Star(Raster& r, Point at, float brightness, Rgb colour, bool rays);
// Blurs one value per pixel of a w x h field, `reach` pixels each way (box averages across, then down).
void BoxBlur(std::vector<float>& field, int w, int h, int reach);
// Lights what is painted inside the outline as a raised form under the one light of the set (from
// the upper left, a little towards the viewer): its flanks turned to the light brighter, those
// turned away darker, a highlight where it faces the light full on, and a faint cool rim along the
// edge in shadow. `bevel` is how far in from the edge the form rounds, in pixels.
void Relief(Raster& r, const std::vector<Point>& outline, float bevel, float strength = 1);

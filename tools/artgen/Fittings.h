// The fittings built into a window's frame, each filling the slice of the window it lies in:
//   rail     a recessed channel down the slice's middle with small indicator lights
//   railend  the same channel coming in from above and ending in a cap over a grille
//   beacon   a column of lamp bars hanging from what lies above it (the logotype's ring)
//   lamp     a round lamp in a bezel at the foot of a rail, with a grille under it
// A lit fitting (look=lit) shows its lights on; the others have none to light.
#pragma once

#include "Raster.h"

#include <string>

bool IsFitting(const std::string& name);
void DrawFitting(Raster& r, const std::string& name, bool lit);

// What does not fly: a starbase as a ring with spokes and docking arms in the faction's family,
// orbital turrets as a gun on a platform, an asteroid base as a lit rock with domes, and a pirate
// base as a station welded together from wrecks. Painted, or traced as cyan line art from above or
// from the side.
#pragma once

#include "Raster.h"

#include <cstdint>
#include <string>

enum class StationView { Painted, TopWire, SideWire };

// Whether the stem names one of them ("Spacestation", "base", "asteroid_base", "spaceturret").
bool IsStation(const std::string& stem);
// Draws it around `centre`, `radius` pixels to its farthest part, its guns towards `direction`.
void DrawStation(Raster& r, const std::string& stem, const std::string& family, Point centre, float radius, float direction,
                 StationView view, Rgb paint, uint64_t seed);

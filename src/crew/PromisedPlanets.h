// The planet each member faction promises its captain at the last experience level.
#pragma once

#include <cstdint>

struct PromisedPlanet {
    int32_t system;
    int32_t location;
};

// For factions 1..4.
inline constexpr PromisedPlanet PromisedPlanets[4] = {{8, 4}, {14, 5}, {6, 3}, {20, 2}};

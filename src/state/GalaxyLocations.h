// The location table of the galaxy, one row per (system, location) in use.
#pragma once

#include <span>

struct GalaxyLocation {
    int system;
    int location;
    const char* name;
    int kind;          // 1..6 a planet of that class, 0 no class, or a Loc::Kind... value
    int owner;
    int x;
    int y;             // position on the system view, normal layout
    int picture;
    int cityPicture;   // 0: the planet screen shows the location's own picture
    int destination;   // wormhole: destination system; planet: 1 for a field without a market
    int jumpDistance;  // wormhole only
    const char* description;
    bool present = true; // false for the one wormhole that is defined but cannot be used
};

std::span<const GalaxyLocation> GalaxyLocations();

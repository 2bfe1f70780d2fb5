// The captain's uniform as layers of pictures: the uniform itself, rank insignia, pilot wings,
// campaign ribbons and medals, chosen and placed from `Player`. The status, promotion and
// retirement screens draw these layers on their own pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t UniformRibbons = 12;

struct UniformLayer {
    std::string picture;
    int32_t left = 0;  // inside the 300 x 300 uniform panel
    int32_t top = 0;
    bool visible = false;
};

struct UniformLayers {
    std::string uniform;  // the picture that fills the panel
    UniformLayer shoulder;
    UniformLayer collar;
    std::array<UniformLayer, 3> wings;  // left, middle, right
    std::array<UniformLayer, UniformRibbons> ribbons;
    UniformLayer silverStar;
    UniformLayer goldStar;
    UniformLayer medalOfHonour;
    UniformLayer awardPlace;  // upper right; carries the medals of the highest ranks
};

UniformLayers ComposeUniformLayers();

// The picture stems of the locations, by the location's picture field (`Locations` field 13).
// The stem + ".jpg" is the small picture of the system view, + "r.jpg" the large picture.
#pragma once

#include <cstdint>
#include <string>

// "Sun" for an id outside the table.
std::string GetLocationPictureName(int32_t pictureId);

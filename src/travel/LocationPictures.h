// The picture names of locations and cities that the travel screen, the information windows and
// the planet screen share, and the screen scale of the positions stored in the galaxy tables.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

// The stem of a location's picture by its picture id (Locations field 13); "Sun" for an unknown id.
std::string GetLocationPictureName(int32_t pictureId);
// The stem of a city picture by its city id (Locations field 14); "Sun" for an unknown id.
std::string GetCityPictureName(int32_t cityId);
// A location's pictures by its picture id: the system view's small one, the large one of its
// visits and descriptions, and the large one greyed (the retirement's planet that was not granted).
std::string GetLocationSmallPicture(int32_t pictureId);
std::string GetLocationLargePicture(int32_t pictureId);
std::string GetLocationGreyedPicture(int32_t pictureId);
std::string GetCityPicture(int32_t cityId);
// What a visit to the location shows: its city picture when it has one, else its large picture.
std::string GetPlanetScenePicture(const TDataRow& location);

// A stored position in screen pixels at the player's UI scale (truncating).
int32_t ScaleToScreen(int32_t value);

/*
 * Maps a location's picture id to the stem of its image file through a fixed table, with a
 * fallback for ids it does not cover.
 */
#include "state/LocationPictures.h"

#include <array>

namespace {
// Index n is picture id n; several ids share a picture.
constexpr std::array<const char*, 52> LocationPictureStems = {
    "Sun",     "Sun",     "Earth",   "Moon",    "Mars",    "Jupiter",    "Saturn",  "wormhole", "earth4",
    "earth3",  "earth2",  "jungle1", "desert1", "dark5",   "red3",       "dark3",   "dark1",    "red6",
    "dark6",   "earth5",  "earth6",  "earth7",  "red7",    "dark7",      "asteroids", "PirateBase", "earth15",
    "red4",    "toxic2",  "desert6", "desert7", "desert3", "jungle2",    "red5",    "desert3",  "earth8",
    "dark6",   "toxic1",  "desert5", "ice1",    "desert8", "earth11",    "earth13", "earth12",  "ocean1",
    "red1",    "earth1",  "jungle7", "red2",    "jungle4", "jungle5",    "jungle6"};
} // namespace

std::string GetLocationPictureName(int32_t pictureId)
{
    // Tested while still signed, because a negative id cast to size_t would become a huge index.
    // The last valid id is 51, "jungle6"; 0 takes the fallback.
    if (pictureId < 1 || pictureId >= int32_t(LocationPictureStems.size())) return "Sun";
    return LocationPictureStems[size_t(pictureId)];
}

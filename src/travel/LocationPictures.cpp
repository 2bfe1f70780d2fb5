#include "travel/LocationPictures.h"

#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"

#include <array>

namespace {

constexpr const char* UnknownPicture = "Sun";

// By picture id from 1; several ids share a picture.
constexpr std::array<const char*, 52> LocationPictures = {
    "",          "Sun",       "Earth",    "Moon",    "Mars",     "Jupiter",  "Saturn",     "wormhole",
    "earth4",    "earth3",    "earth2",   "jungle1", "desert1",  "dark5",    "red3",       "dark3",
    "dark1",     "red6",      "dark6",    "earth5",  "earth6",   "earth7",   "red7",       "dark7",
    "asteroids", "PirateBase", "earth15", "red4",    "toxic2",   "desert6",  "desert7",    "desert3",
    "jungle2",   "red5",      "desert3",  "earth8",  "dark6",    "toxic1",   "desert5",    "ice1",
    "desert8",   "earth11",   "earth13",  "earth12", "ocean1",   "red1",     "earth1",     "jungle7",
    "red2",      "jungle4",   "jungle5",  "jungle6",
};

struct CityPicture {
    int32_t id;
    const char* stem;
};
constexpr CityPicture CityPictures[] = {
    {9, "city_earth"},        {10, "city_sirius"},      {11, "city_hope"},     {12, "city7"},
    {13, "city_howlingwind"}, {14, "city_tortuga"},     {15, "city_moscowprime"}, {16, "city_newcairo"},
    {17, "city_tir"},         {20, "city_rasguul"},     {21, "city_ssenguan"}, {22, "city_torro"},
    {23, "city_hrrasnath"},
};

} // namespace

std::string GetLocationPictureName(int32_t pictureId)
{
    if (pictureId < 1 || pictureId >= static_cast<int32_t>(LocationPictures.size())) return UnknownPicture;
    return LocationPictures[static_cast<size_t>(pictureId)];
}

std::string GetCityPictureName(int32_t cityId)
{
    for (const CityPicture& city : CityPictures)
        if (city.id == cityId) return city.stem;
    return UnknownPicture;
}

std::string GetLocationSmallPicture(int32_t pictureId)
{
    return GetLocationPictureName(pictureId) + ".jpg";
}

std::string GetLocationLargePicture(int32_t pictureId)
{
    return GetLocationPictureName(pictureId) + "r.jpg";
}

std::string GetLocationGreyedPicture(int32_t pictureId)
{
    return GetLocationPictureName(pictureId) + "rg.jpg";
}

std::string GetCityPicture(int32_t cityId)
{
    return GetCityPictureName(cityId) + ".jpg";
}

int32_t ScaleToScreen(int32_t value)
{
    return Percent(value, UiScalePercent);
}

std::string GetPlanetScenePicture(const TDataRow& location)
{
    const int32_t city = location[Loc::CityPicture];
    return city > 0 ? GetCityPicture(city) : GetLocationLargePicture(location[Loc::Picture]);
}

#include "Livery.h"

#include "Style.h"

#include <map>

Livery FactionLivery(const std::string& family)
{
    // Each family's metal: the Federation's clean cool white, the Outer Rim's worn brown steel, the
    // Coalition's pale green-grey, the Dedivez's dark bronze, the pirates' rusty gunmetal.
    static const std::map<std::string, std::pair<uint32_t, uint32_t>> metals = {
        {"federation", {0xA8B8D0, 0x2E3C58}}, {"outerrim", {0xA69276, 0x4A3C2C}}, {"coalition", {0xA2B8A4, 0x2A4636}},
        {"dedivez", {0x785872, 0x2C1A2E}},    {"pirate", {0x76665E, 0x2E2422}},   {"player", {0xB4B2A8, 0x3E3C36}},
        {"alien", {0xA0C4BE, 0x264442}}};
    const auto it = metals.find(family);
    const auto [plating, trim] = it == metals.end() ? std::pair<uint32_t, uint32_t>{0xA0A6B0, 0x343A46} : it->second;
    return {FromHex(plating), Style::FactionColour(family), FromHex(trim)};
}

Livery PlainLivery(Rgb paint)
{
    return {paint, Mix(paint, FromHex(0xFFFFFF), 0.3f), Scale(paint, 0.55f)};
}

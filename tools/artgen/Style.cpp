/*
 * Derives a face's corner radius and rim width from its shorter side, and looks up faction accents
 * by exact, case-sensitive name.
 */
#include "Style.h"

#include <algorithm>
#include <map>

namespace Style {
float Radius(float w, float h)
{
    // A 100 by 40 face gets 40 * 0.18 = 7.2.
    return std::clamp(std::min(w, h) * 0.18f, 1.5f, 10.0f);
}

float RimWidth(float w, float h)
{
    return std::min(w, h) >= 60 ? 2.0f : 1.0f;
}

Rgb FactionColour(const std::string& faction)
{
    static const std::map<std::string, uint32_t> accents = {
        {"federation", 0x3F7FE8}, {"outerrim", 0xD39A2C}, {"coalition", 0x3DB85E}, {"dedivez", 0xC84BC8},
        {"pirate", 0xD8392E},     {"player", 0xF0C850},   {"alien", 0x2FB8B0}};
    auto it = accents.find(faction);
    return it == accents.end() ? Accent : FromHex(it->second);
}
} // namespace Style

// The values the equipment screen shows of an item: the kind it is and caption/value pairs, once
// for the installed item and once, laid out a little differently, for an item the dealer offers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct EquipmentFact {
    std::string caption;
    std::string value;
};

// The kind of the installed item ("Ship weapon", "Targeting", ...) and three pairs; a pair that
// the category does not use holds " " twice.
std::string InstalledKindWord(int32_t category);
std::array<EquipmentFact, 3> InstalledItemFacts(int32_t category, int32_t shipClass, int32_t item);

// The kind of an offered item ("Ship weapon", "Targeting system", ...) and four pairs.
std::string OfferedKindWord(int32_t category);
std::array<EquipmentFact, 4> OfferedItemFacts(int32_t category, int32_t shipClass, int32_t item);

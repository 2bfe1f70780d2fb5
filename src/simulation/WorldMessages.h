// What the world's daily rules share: the window test they make (is the travel screen up?) and the
// names of factions, systems and locations as the texts use them. The boxes they show are the
// routines of shell/MessageBoxes.h.
#pragma once

#include <cstdint>
#include <string>

// Whether a screen of that name exists and is visible.
bool ScreenVisible(const char* formName);

// Names of the factions, systems and locations as the texts use them; "" outside the tables.
std::string FactionLongName(int32_t faction);
std::string FactionShortName(int32_t faction);
std::string SystemName(int32_t system);
std::string LocationName(int32_t system, int32_t location);

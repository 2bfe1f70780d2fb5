// The names of factions, systems and locations as the world's texts use them. The boxes the world
// rules show are the routines of shell/MessageBoxService.h, the windows they look at are reached
// through travel/TravelScreenService.h.
#pragma once

#include <cstdint>
#include <string>

// Names of the factions, systems and locations as the texts use them; "" outside the tables.
std::string FactionLongName(int32_t faction);
std::string FactionShortName(int32_t faction);
std::string SystemName(int32_t system);
std::string LocationName(int32_t system, int32_t location);

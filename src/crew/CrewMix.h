// The effect of the crew's mix of kinds as the ship data sheet tells it. The combat and travel
// rules apply the same four thresholds each in turn, so a crew that meets two of them gets both.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

struct CrewMixEffect {
    std::string name;            // the last rule that matches, "" for none
    int32_t damagePercent = 0;   // change of gun damage, all matching rules together
    int32_t hitPercent = 0;      // change of the hit chance
    int32_t travelTimePercent = 0;  // change of a flight's days (positive: longer)
};

// The sum of the five crew kinds of a ship row (droids take crew space too).
int32_t CrewTotal(const TDataRow& ship);
CrewMixEffect GetCrewMixEffect(const TDataRow& ship);

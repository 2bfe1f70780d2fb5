// A new game from the captain's choices without the new-captain screens: what the faction, name,
// profession and story screens store, then the set-up. For tests, benchmarks and tools.
#pragma once

#include "state/DataFiles.h"

#include <cstdint>
#include <string>

struct CaptainChoices {
    int32_t faction = 1;     // 1 Federation .. 4 Dedivez Empire
    std::string name = "Captain";
    int32_t portrait = 3;
    int32_t gender = 1;      // 1 male, 2 female
    int32_t profession = 1;  // 1..6
    int32_t story = 0;       // 0 none, 1..5
};

// Clears the game state, stores the choices with the start ship the profession screen would show,
// and sets up the campaign. The error names a data file that could not be read.
DataFileStatus StartNewGameHeadless(const CaptainChoices& choices);

// What every test process runs against, however it is started (through ctest, or a test program run
// by hand): no display or sound card, and the build's data folder unless one is named.
#pragma once

#include <cstdlib>

inline void RunHeadlessAgainstTheBuildsData()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VIZIZIDE_DATA", VIZIZIDE_GAMEDATA_DIR, 0);
}

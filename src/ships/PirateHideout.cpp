#include "ships/PirateHideout.h"

// The hideout screen comes with the hideouts; until then it is never up.
bool PirateHideoutScreenVisible() { return false; }

#include "combat/Raids.h"

// The raids come with the fleet battles; until then neither fight takes place.
void RaidPlanet() {}
void RaidPirateBase() {}

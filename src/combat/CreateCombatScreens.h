// Creates the combat subsystem's screens at start-up.
#pragma once

// The ship-combat screen of both layouts and the fleet-battle screen; later calls change nothing.
void CreateCombatScreens();

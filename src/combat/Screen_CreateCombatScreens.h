// Creates the combat subsystem's screens at start-up.
#pragma once

// The ship-combat screen of both layouts, the fleet-battle screen and the combat log window; later
// calls change nothing.
void CreateCombatScreens();

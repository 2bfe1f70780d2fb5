// The player's own faction: its systems' daily and weekly turn and the system its screens show.
#pragma once

#include <cstdint>

// The star system that the own-faction screens show; set before they are shown.
extern int32_t ManagedSystem;

// The daily update of every system of the own faction: the defence being built, and every
// seventh day of a system its population, loyalty, a possible rebellion and the settlement of its
// treasury. The last system's rebellion ends the own faction.
void UpdateOwnFactionSystems();

// The weekly tax income of the system at its present tax rate and population.
int32_t OwnSystemTaxIncome(int32_t system);

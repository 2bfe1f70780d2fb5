// The player's own faction: its systems' daily and weekly turn and the system its screens show.
#pragma once

#include <cstdint>

// The star system that the own-faction screens show; set before they are shown.
extern int32_t ManagedSystem;

// Shows the fleet command of ManagedSystem modally (the fleet command screen's unit implements it).
void ShowFleetCommand();
// Fills the system management screen for ManagedSystem and shows it modally (its unit implements it).
void ShowSystemManagement();

// The daily update of every system of the own faction. Its rules come with the own-faction
// screens; until then the systems keep what the conquest gave them.
void UpdateOwnFactionSystems();

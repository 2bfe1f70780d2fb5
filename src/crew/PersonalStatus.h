// The captain's record as the personal status screen tells it, and the kill statistics the
// combat and boarding outcomes add to.
#pragma once

#include <cstdint>
#include <string>

// The career in one paragraph: rank and name, missions, ships destroyed by class, cargo traded
// and the help given to the faction (or the civilian's freedom).
std::string BuildCareerSummary();
// The short names of the factions that have flagged the captain as a criminal: "No criminal
// flag" for none, "Everywhere" for four or more.
std::string CriminalFlagsLine();
// Adds one destroyed ship of the class to the kill statistics: civil ships above the smallest
// size count as freighters, every other ship by its size class.
void CountDestroyedShip(int32_t shipClass);

// The screen: filled from the game state and shown modally, as the travel screen's portrait
// icon and the fleet battle open it. Implemented by crew/Screen_PersonalStatus.
void ShowPersonalStatus();

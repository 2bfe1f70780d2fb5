// What the galaxy map and its windows read from the game state: which systems are hostile to the
// player, the blip each system shows, the known price of a good and the galaxy system window's
// description of a system.
#pragma once

#include "travel/TargetDescription.h"

#include <cstdint>
#include <string>

// The systems the map shows, 1..30; the state has room for more, which the map leaves out.
inline constexpr int32_t GalaxyMapSystems = 30;

// Owned by a faction at war with the player's faction, both factions existing. A player without
// a faction sees no hostile system.
bool IsHostileSystem(int32_t system);
// The owner's blip, or the battle icon while the system is under siege; "" for an owner without a
// blip, whose picture then stays as it was.
std::string GalaxyBlipPicture(int32_t system);
// "$ " and today's known price of the good there, or "$ ?" while that system's prices are unknown.
std::string KnownPriceText(int32_t system, int32_t good);
// Free and total cargo space, "12/50"; free space goes below zero in an overfull hold.
std::string FreeCargoText();
// The system's name, owner, owner's logo and description. The class line is empty for a class
// outside 1..6: the window then keeps the line it had.
TargetText DescribeGalaxySystem(int32_t system);

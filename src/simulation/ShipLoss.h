// What happens when things go wrong for the player: a lost ship and a failed mission.
#pragma once

// After a fight or event in which the player's ship may have been lost (PlayerShip not in play):
// spends a life point and puts the ship back in play with full shields, ending a running flight,
// or leaves it lost when no life point is left. Callers test PlayerShip[Ship::InPlay] afterwards:
// still 0 means the game is over and the caller ends it.
void OfferNewChance();

// Ends the active mission: hides the mission status window, clears the mission and tells the player.
void ShowMissionFailed();

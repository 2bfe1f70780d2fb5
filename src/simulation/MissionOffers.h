// The mission boards: every star system offers up to six missions, drawn by the size of the
// player's ship, the siege state of the system and the war situation.
#pragma once

#include <cstdint>

class OfferDraws;

// Fills at most one slot of every system's board (systems in ascending order); a full board
// replaces one offer with chance 1 in 5. One round of offers (MissionOfferRound) makes the long
// runs of draws.
void GenerateMissionOffers();
// The same with the long runs of draws made by `draws`.
void GenerateMissionOffers(OfferDraws& draws);
// An even amount from m to about 2m, with m = factor x the player's size class x 10,000 (times 5
// more for a battleship).
int32_t RollMissionReward(int32_t factor);

// The looks of a ship in combat laid over its hull: the shot of each gun model crossing the picture
// towards the enemy with a flash at every muzzle, and the shield as a see-through bubble flaring
// where the hit lands.
#pragma once

#include "Raster.h"

#include <vector>

inline constexpr int LastGunLook = 8;

// The shots of gun look 1..8 from the muzzles to the picture's edge on the enemy's side:
// twin tracers (1, 2 with a wider spread), a red laser (3), green plasma bolts with trails (4),
// a blue ion beam (5), a violet disruptor wave (6), flak bursts (7) and a white lance (8).
void Shots(Raster& r, const std::vector<Point>& muzzles, float direction, int look);
// A bubble around `hull` (the box the ship takes), the flare of the hit on the enemy's side.
void ShieldHit(Raster& r, const Box& hull, float direction);

// A volley of a ship's guns with its class's hit chance and damage, as both sides fire until the
// full combat actions come.
#pragma once

#include "state/Variables.h"

#include <cstdint>

// Pays `cost` action points of `shooter` and fires at `target`: the damage of the shooter's class
// on a hit. Returns the damage dealt, 0 for a miss; -1 when the ship has no guns or too few action
// points, in which case nothing changes.
int32_t FireClassGuns(TDataRow& shooter, TDataRow& target, int32_t cost);

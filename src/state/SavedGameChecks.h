// What a saved game may hold beyond its record format: a value that the rules use as an index
// (a faction, a system, a location, a ship class ...) must lie inside the table it indexes, or the
// first day after the load reads outside it. A file that breaks one of these is refused whole.
#pragma once

#include "state/Variables.h"

inline constexpr int NoFieldOutOfRange = -1;

// The first field of `decoded`, what the file holds for the saved row `destination`, that indexes
// outside its table, or NoFieldOutOfRange. Rows without index fields always pass.
int SavedFieldOutOfRange(const TDataRow& destination, const TDataRow& decoded);

// The manual's reference tables, written from the game's own tables so that they are always true:
// the ship classes of the shipyards a captain visits, the equipment, the skills of the professions'
// trees with those a captain begins with, the skills a first fight's bar can draw, the trade goods,
// the ranks of the factions a captain serves and the experience levels.
#pragma once

#include "manual/GroffText.h"
#include "manual/ManualMarks.h"

#include <filesystem>
#include <string>
#include <vector>

const std::vector<std::string>& ManualTableNames();

// The table of that name as the manual sets it; an unknown name is an error. Some tables start new
// games of their own, and the manual's seeded game again afterwards.
TblTable ManualTable(const std::string& name);

// Writes every table the marks name into `out`/tables/NAME.ms, for tbl. Reads the game state of a
// new game (faction and goods names, the captain's ship for the skills' costs); an unknown table
// is an error naming the manual's line.
void WriteManualTables(const ManualMarks& marks, const std::filesystem::path& out);

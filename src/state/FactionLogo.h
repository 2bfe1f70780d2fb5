// The logo picture of a faction, from the stem its row of `FactionNames` keeps (a new game writes
// the four powers' and the independents', founding the own faction writes its own).
#pragma once

#include <cstdint>
#include <string>

// "" for a faction outside the table or one without a logo yet.
std::string FactionLogoPicture(int32_t faction);

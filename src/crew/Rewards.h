// Rewards and fame handed to the player, with the abilities that raise them: a paid reward shows on
// the system view, and experience points redraw the status bars and may bring the next career step.
#pragma once

#include <cstdint>
#include <string>

// Pays a reward with the reward abilities applied; returns the paid amount, formatted.
std::string PayReward(int32_t amount);
// Adds experience points with the fame abilities applied, then checks the career.
void AddFame(int32_t points);

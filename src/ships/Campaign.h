// The campaign (siege) screen as the war rules reach it. A plain service header: the form lives in
// ships/Screen_Campaign.h.
#pragma once

#include <cstdint>

// The attacker's and the defender's strength of the day of the siege of the player's system.
void ShowSiegeStrengths(int32_t attacker, int32_t defender);

// The campaign (siege) screen as the war rules and the travel screen reach it. A plain service
// header: the form lives in ships/Screen_Campaign.h.
#pragma once

#include <cstdint>

// The attacker's and the defender's strength of the day of the siege of the player's system.
void ShowSiegeStrengths(int32_t attacker, int32_t defender);
// Fills the screen for the siege of the ship's system and shows it modally.
void ShowCampaignScreen();

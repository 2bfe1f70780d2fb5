// Money, valuation and rewards: how every screen shows an amount, what the player's ship and
// wealth are worth, and how rewards and fame are handed out with the abilities that raise them.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

// The amount with "," between groups of three digits; callers add "$" themselves.
std::string FormatMoney(int32_t amount);
// The player's ship with its equipment, as a shipyard takes it in.
int32_t GetShipTradeInValue();
// The same for any ship row (the player's or the enemy's).
int32_t GetShipTradeInValue(const TDataRow& ship);
// The ship's trade-in value plus the credits (a debt lowers it).
int32_t GetPlayerFortune();
// The amount rounded up to the next figure of the fixed series 10, 25, 50 ... 10,000,000.
int32_t RoundUpToNiceAmount(int32_t amount);
// Pays a reward with the reward abilities applied; returns the paid amount, formatted.
std::string PayReward(int32_t amount);
// Adds experience points with the fame abilities applied, then checks the career.
void AddFame(int32_t points);

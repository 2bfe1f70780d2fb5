// Money and valuation: how every screen shows an amount, what the player's ship and wealth are
// worth, and the round figures rewards come in. Rewards and fame themselves are paid in
// crew/Rewards.h.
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

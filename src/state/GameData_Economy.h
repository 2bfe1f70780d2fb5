// Price and yield tables of property (own-faction systems, governors, pirate outposts, companies)
// and the supply weights behind the market prices. Pure functions of small integers; anything
// outside a table gives 0 or the empty string.
#pragma once

#include "state/Variables.h"

#include <array>
#include <cstdint>
#include <string>

// Own-faction systems, by system type 1..6: level x the per-level amount.
int32_t GetInfrastructureCost(int32_t systemType, int32_t level);
int32_t GetProductionCost(int32_t systemType, int32_t level);
int32_t GetDefenseCost(int32_t systemType, int32_t level);
int32_t GetStandardPopulation(int32_t systemType);
int32_t GetTaxIncome(int32_t systemType, int32_t rate, int32_t population);

// Governor bribe by the player's popularity 0..100.
int32_t GetBribePrice(int32_t popularity);

// Pirate outposts, by the type of the system they stand in.
int32_t GetHideoutWeeklyCost(int32_t systemType);
int32_t GetHideoutPrice(int32_t systemType);
int32_t GetPiracyActionPrice(int32_t systemType);
int32_t GetBlackmailActionPrice(int32_t systemType);
int32_t GetContrabandActionPrice(int32_t systemType);
int32_t GetSuppressionActionPrice(int32_t systemType);

// Companies, by kind (the planet's type 1..6) and level 1..6. Only the resource need depends
// on the kind.
int32_t GetCompanyWeeklyCost(int32_t kind, int32_t level);
int32_t GetCompanyUpgradePrice(int32_t kind, int32_t level);
int32_t GetCompanyUpgradeStock(int32_t kind, int32_t level);
int32_t GetCompanyOutput(int32_t kind, int32_t level);
int32_t GetCompanyResourceNeed(int32_t kind, int32_t level);
int32_t GetCompanyProductGood(int32_t kind, int32_t level);
int32_t GetCompanyResourceGood(int32_t kind);
// Draws one random number per call, whatever the arguments.
std::string GetCompanyProductWord(int32_t kind, int32_t level);

// What one location of a type adds to a good's supply in its system.
int32_t GetGoodSupplyWeight(int32_t good, int32_t locationType);
// The same for every good at once, by good: the markets sum them over each system every day.
using GoodSupplyWeights = std::array<int8_t, GoodSlots>;
const GoodSupplyWeights& GetGoodSupplyWeights(int32_t locationType);

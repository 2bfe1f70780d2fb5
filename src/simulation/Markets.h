// The galaxy's markets, recomputed every day: the price of every good at every market, then the
// units on sale. The trade window, the planet screen and the galaxy price map only read them.
#pragma once

#include <cstdint>

// Recomputes `KnownPrices`, `SystemPriceTrends`, `LocationPriceTrends` and `LocationPrices`.
void UpdateMarketPrices();
// Restocks and caps `LocationStock` at every market; runs after UpdateMarketPrices.
void UpdateMarketStock();

// The day's price level of a good in an existing system before the random walks: its own supply,
// the prohibited-goods rules, a siege, its wormhole neighbours, isolation, events and story effects.
int32_t ComputeSystemPriceLevel(int32_t system, int32_t good);

// The price changed by the galaxy events of the news list that act on the system.
int32_t ApplyEventPriceModifier(int32_t price, int32_t good, int32_t system);
// One story perk of a system (kind 11..16) applied when it names the good; system and amount
// are not used.
int32_t ApplyStoryPriceFactor(int32_t price, int32_t good, int32_t system, int32_t kind, int32_t amount,
                              int32_t perkGood);

// A location with a market: an existing planet that is not an asteroid field, or a pirate hideout.
bool IsMarket(int32_t system, int32_t location);
// A market that counts for the system's price level: a planet, not a hideout.
bool IsPlanetMarket(int32_t system, int32_t location);

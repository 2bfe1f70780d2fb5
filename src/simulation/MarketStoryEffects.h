// Lasting market effects of story choices: of the option chosen at a location's story step, and
// the four perks of a star system. Shared by the price and the stock rules.
#pragma once

#include "state/Variables.h"
#include "state/records/LocationStoryRecord.h"

#include <array>
#include <cstdint>

namespace StoryEffect {
inline constexpr int32_t NoStockOfGood = 10;
inline constexpr int32_t PriceMinus25 = 11;
inline constexpr int32_t PriceMinus50 = 12;
inline constexpr int32_t PriceMinus80 = 13;
inline constexpr int32_t PriceRaise1 = 14;     // +25 % at a location, x2 as a system perk
inline constexpr int32_t PriceRaise2 = 15;     // +50 % / x3
inline constexpr int32_t PriceRaise3 = 16;     // +100 % / x5
inline constexpr int32_t NoStock = 17;
inline constexpr int32_t HalfStockLimit = 18;
inline constexpr int32_t MoreStockLimit = 19;  // +50 %
inline constexpr int32_t StockLimitOfGood = 20; // x amount %
} // namespace StoryEffect

struct MarketEffect {
    int32_t kind = 0;   // 0 none
    int32_t amount = 0;
    int32_t good = 0;
};

// Whether one of the two options of a location's story step was chosen. Inline: the daily market
// rules pass by the many locations where none was.
inline bool OptionChosenAt(int32_t system, int32_t location)
{
    const int32_t option = LocationStoryState[system][location][LocStory::ChosenOption];
    return option == 1 || option == 2;
}

// The two effect slots of the option chosen at a location's story step, in slot order; all kind 0
// when nothing was chosen there. The daily market rules read them once per location.
using ChosenEffects = std::array<MarketEffect, 2>;
ChosenEffects ChosenLocationEffects(int32_t system, int32_t location);

// The effect of kind firstKind..lastKind among the slots; of several matching slots the last one
// counts. Kind 0 when there is none. Inline: the markets ask seven times per location a day.
inline MarketEffect FindEffect(const ChosenEffects& slots, int32_t firstKind, int32_t lastKind)
{
    MarketEffect found;
    for (const MarketEffect& effect : slots)
        if (effect.kind >= firstKind && effect.kind <= lastKind) found = effect;
    return found;
}

inline constexpr int32_t SystemPerkCount = 4;
// Perk 0..3 of the system.
MarketEffect SystemPerk(int32_t system, int32_t perk);

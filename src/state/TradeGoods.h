// The eighteen trade goods: names and base prices, which a new game writes into `GoodNames` and
// `GoodBasePrices`. A good exists while its base price is above 0.
#pragma once

#include "state/Variables.h"

#include <array>
#include <cstdint>

inline constexpr int32_t FirstTradeGood = 1;
inline constexpr int32_t LastLegalGood = 12;
inline constexpr int32_t FirstProhibitedGood = 13;  // names begin with "*"; sold at hideouts only
inline constexpr int32_t LastTradeGood = 18;

// Goods that some rules name.
namespace Good {
inline constexpr int32_t Supplies = 1;
inline constexpr int32_t Rum = 13;
inline constexpr int32_t Dreamdisc = 15;
inline constexpr int32_t HumanArtefact = 16;
inline constexpr int32_t DedivezArtefact = 17;
} // namespace Good

constexpr bool IsProhibitedGood(int32_t good)
{
    return good >= FirstProhibitedGood;
}

// Writes goods 1..18 into `GoodNames` and `GoodBasePrices`; other entries are left as they are.
void WriteTradeGoods();

// The goods that exist, in order: the markets' daily rules walk these instead of every good slot.
struct ExistingGoods {
    std::array<int32_t, LastGood> goods{};
    int32_t count = 0;
    const int32_t* begin() const { return goods.data(); }
    const int32_t* end() const { return goods.data() + count; }
};
ExistingGoods ListExistingGoods();

// Units aboard: the sum of `PlayerCargo`[1..100], counted wide so that a damaged save cannot wrap it.
int64_t UsedCargoSpace();
// The ship's cargo capacity less the units aboard, never below 0.
int32_t FreeCargoSpace();

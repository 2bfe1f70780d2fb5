/*
 * Fills the table entries of the fixed trade goods and works out existing goods and cargo space
 * from the shared tables. ClearGameState zeroes the base prices, so WriteTradeGoods must come
 * after it for ListExistingGoods to find these goods. FreeCargoSpace builds on UsedCargoSpace, and
 * both count afresh at each call.
 */
#include "state/TradeGoods.h"

#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

struct TradeGood {
    const char* name;
    int32_t basePrice;
};

constexpr TradeGood Goods[LastTradeGood] = {
    {"Supplies", 100},   {"Medicals", 300},         {"Weapons", 600},           {"Synthetics", 100},
    {"Robotics", 400},   {"Engines", 800},          {"Delicacies", 300},        {"Rare pets", 600},
    {"Jewelry", 600},    {"Super Ore", 100},        {"Diamonds", 300},          {"Antimatter", 600},
    {"*Rum", 500},       {"*Tobacco", 1000},        {"*Dreamdisc", 500},        {"*Human artefact", 1000},
    {"*Dedivez artefact", 1000},                    {"*Stolen data", 1200},
};

} // namespace

void WriteTradeGoods()
{
    for (int32_t g = FirstTradeGood; g <= LastTradeGood; ++g) {
        // Goods counts from 0 and the state tables from 1: good 13 is Goods[12], "*Rum".
        GoodNames[g] = Goods[g - 1].name;
        GoodBasePrices[g] = Goods[g - 1].basePrice;
    }
}

ExistingGoods ListExistingGoods()
{
    ExistingGoods list;
    for (int32_t good = 1; good <= LastGood; ++good)
        if (GoodBasePrices[good] > 0) list.goods[size_t(list.count++)] = good;
    return list;
}

int64_t UsedCargoSpace()
{
    int64_t aboard = 0;
    for (int32_t good = 1; good <= LastGood; ++good) aboard += PlayerCargo[good];
    return aboard;
}

int32_t FreeCargoSpace()
{
    // The difference is 64-bit; 60 units in a hold of 50 give -10, which becomes 0.
    return Clamp32(std::max<int64_t>(0, PlayerShip[Ship::CargoCapacity] - UsedCargoSpace()));
}

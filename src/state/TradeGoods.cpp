#include "state/TradeGoods.h"

#include "state/Variables.h"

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
        GoodNames[g] = Goods[g - 1].name;
        GoodBasePrices[g] = Goods[g - 1].basePrice;
    }
}

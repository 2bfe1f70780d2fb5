/*
 * Formats amounts for display, values a ship with its equipment, and rounds amounts to a fixed
 * series. Sums are formed in 64 bits or with saturating addition, so large values stop at the
 * 32-bit limits instead of wrapping.
 */
#include "state/Money.h"

#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

namespace {

struct NiceStep {
    int32_t upTo;
    int32_t result;
};

// Must stay in ascending order, since the search takes the first bound that fits.
constexpr NiceStep NiceAmounts[] = {
    {10, 10},           {30, 25},           {50, 50},           {75, 75},
    {100, 100},         {250, 250},         {500, 500},         {1000, 1000},
    {5000, 5000},       {10000, 10000},     {25000, 25000},     {50000, 50000},
    {100000, 100000},   {250000, 250000},   {500000, 500000},   {750000, 750000},
    {1000000, 1000000}, {2500000, 2500000}, {5000000, 5000000}, {7500000, 7500000},
    {10000000, 10000000},
};

} // namespace

std::string FormatMoney(int32_t amount)
{
    // Wide, so that the most negative amount has an absolute value; every group is shown, so
    // billions keep their leading digits.
    int64_t value = amount;
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    // The first group takes the odd digits: 1234567 has a lead of 1 and gives "1,234,567". A
    // remainder of 0 means a full group of 3, otherwise the text would begin with a comma.
    size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    std::string text = digits.substr(0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) text += "," + digits.substr(i, 3);
    return negative ? "-" + text : text;
}

int32_t GetShipTradeInValue() { return GetShipTradeInValue(PlayerShip); }

int32_t GetShipTradeInValue(const TDataRow& ship)
{
    int32_t k = ship[Ship::ShipClass];
    // A third of the hull price plus half of each part's price for this ship class. Every division
    // truncates by itself, so two parts at 101 add 100, not 101.
    int64_t value = GetShipClassValue(k, ShipAttr::Price) / 3;
    value += GetMissilePrice(k, ship[Ship::MissileType]) / 2;
    value += GetGunPrice(k, ship[Ship::GunType]) / 2;
    value += GetEcmPrice(k, ship[Ship::EcmType]) / 2;
    value += GetTargetingComputerPrice(k, ship[Ship::TargetingComputer]) / 2;
    value += GetEnginePrice(k, ship[Ship::EngineType]) / 2;
    value += GetCargoUpgradePrice(k, ship[Ship::CargoUpgrade]) / 2;
    return Clamp32(value);
}

int32_t GetPlayerFortune()
{
    return SatAdd(GetShipTradeInValue(), Player[PlayerF::Credits]);
}

int32_t RoundUpToNiceAmount(int32_t amount)
{
    // Negative amounts and those above 10,000,000 come back unchanged; 0 gives 10 and 60 gives 75.
    if (amount < 0) return amount;
    for (const NiceStep& step : NiceAmounts)
        if (amount <= step.upTo) return step.result;
    return amount;
}

/*
 * Turns the market tables and the trade selection into finished strings. The window's rows and the
 * system view's labels both take their prices from PriceText, so the two always agree.
 * ShipSystemValid is asked before a price or stock is looked up, because the ship's system is an
 * index into those tables.
 */
#include "trade/TradeDisplay.h"

#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"

namespace {

constexpr const char* Dollar = "$ ";
constexpr const char* Unknown = "?";

bool ShipSystemValid()
{
    return PlayerShip[Ship::System] >= 1 && PlayerShip[Ship::System] <= LastSystem;
}

std::string PriceText(int32_t location, int32_t good)
{
    // The flag is indexed by location number alone, while the price beside it also needs the
    // ship's system.
    const bool known = PricesKnownLocations[location] > 0;
    return Dollar + (known ? std::to_string(LocationPrices[PlayerShip[Ship::System]][location][good]) : Unknown);
}

} // namespace

TradeWindowText DescribeTradeWindow()
{
    TradeWindowText text;
    const int32_t location = SelectedLocation;
    const bool atLocation = ShipSystemValid() && location >= 1 && location <= LastLocation;
    for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) {
        TradeRowText& row = text.rows[good];
        row.name = GoodNames[good];
        // Without a valid place the rows still appear, with "$ ?" and a stock of 0; the cargo
        // aboard stays real.
        row.price = atLocation ? PriceText(location, good) : std::string(Dollar) + Unknown;
        row.stock = atLocation ? std::to_string(LocationStock[PlayerShip[Ship::System]][location][good]) : "0";
        row.cargo = std::to_string(PlayerCargo[good]);
    }
    if (SelectedGood >= FirstTradeGood && SelectedGood <= LastTradeGood) text.highlightedGood = SelectedGood;
    text.cargoSpace = std::to_string(UsedCargoSpace()) + "/" + std::to_string(PlayerShip[Ship::CargoCapacity]);
    for (int step = 0; step < TradeStepCount; ++step) {
        const bool current = TradeQuantity == TradeQuantitySteps[step];
        if (current) text.currentStep = step;
        text.stepCaptions[step] = "x " + std::to_string(TradeQuantitySteps[step]) + (current && BlindMode == 1 ? "*" : "");
    }
    // A quantity of 25 lights step 2; a quantity of 7 matches no step and leaves all four picture
    // names empty.
    if (text.currentStep >= 0)
        for (int step = 0; step < TradeStepCount; ++step)
            text.stepPictures[step] = TradeStepPicture(step, step == text.currentStep);
    return text;
}

std::string TradeStepPicture(int step, bool on)
{
    // Steps 0 to 3 map to the pictures numbered 05 to 08.
    return std::string(on ? "TradeScreenON_0" : "TradeScreen_0") + std::to_string(step + 5) + ".jpg";
}

LocationPriceTexts DescribeLocationPrices(int32_t good)
{
    LocationPriceTexts labels;
    if (good < FirstTradeGood || good > LastTradeGood || !ShipSystemValid()) return labels;
    for (int32_t location = 1; location <= LastLocation; ++location) {
        const TDataRow& row = Locations[PlayerShip[Ship::System]][location];
        if (row[Loc::Exists] > 0 && row[Loc::Kind] > 0) labels[location] = PriceText(location, good);
    }
    return labels;
}

int32_t GoodAfterArrowKey(int32_t good, bool up)
{
    if (up) return good - 1 < FirstTradeGood ? LastTradeGood : good - 1;
    return good + 1 > LastTradeGood ? FirstTradeGood : good + 1;
}

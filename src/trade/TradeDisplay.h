// What the trade window and the system view's price labels show, worked out from the game state
// apart from any screen: the rows of the market of the selected location, the used cargo space and
// the quantity steps. The window and the travel screen only copy these texts onto their labels.
#pragma once

#include "state/Variables.h"
#include "state/TradeGoods.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t TradeQuantitySteps[] = {1, 10, 25, 100};
inline constexpr int TradeStepCount = 4;

struct TradeRowText {
    std::string name;
    std::string price;
    std::string stock;
    std::string cargo;
};

struct TradeWindowText {
    std::array<TradeRowText, LastTradeGood + 1> rows;  // goods 1..18
    int32_t highlightedGood = 0;                        // its four labels yellow; 0 none
    std::string cargoSpace;                             // "used/capacity"
    std::array<std::string, TradeStepCount> stepCaptions;
    // The step that `TradeQuantity` names (0..3), whose caption is yellow and picture lit; -1 when
    // it names none, which leaves the steps' colours and pictures as they were.
    int currentStep = -1;
    std::array<std::string, TradeStepCount> stepPictures;
};

TradeWindowText DescribeTradeWindow();
// The picture of quantity step 0..3, lit while it is the current one.
std::string TradeStepPicture(int step, bool on);

// The good the Up or Down arrow selects after `good` in the trade and prices windows: the list
// wraps round, and from no good (0) Up gives the last good and Down the first.
int32_t GoodAfterArrowKey(int32_t good, bool up);

// A text for the price label under each location 1..10 of the system view; "" hides the label.
using LocationPriceTexts = std::array<std::string, LastLocation + 1>;

// The price of good `good` under each location of the ship's system that has a market or may hold
// a storage: planets and asteroid fields, not suns, wormholes or hideouts.
LocationPriceTexts DescribeLocationPrices(int32_t good);

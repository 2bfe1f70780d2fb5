// The price of the selected good under the locations of the travel screen's system view, which the
// trade window writes while it is open.
#pragma once

#include "trade/TradeDisplay.h"

class TForm2;

// Hides the price labels 1..15 of that travel screen, then shows those of locations 1..10 that
// have a text.
void ShowLocationPrices(TForm2& travel, const LocationPriceTexts& prices);

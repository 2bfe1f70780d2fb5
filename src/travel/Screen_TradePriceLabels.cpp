/*
 * Hides each label before deciding whether to show it, so no price from an earlier call lingers.
 */
#include "travel/Screen_TradePriceLabels.h"

#include "platform/Label.h"
#include "travel/Screen_Travel.h"

void ShowLocationPrices(TForm2& travel, const LocationPriceTexts& prices)
{
    for (int n = 1; n <= TravelPlanetControls; ++n) {
        Label& label = *travel.Price_Planet[n];
        label.Hide();
        // The bound is tested first, so prices is never read beyond LastLocation.
        if (n <= LastLocation && !prices[n].empty()) {
            label.SetCaption(prices[n]);
            label.Show();
        }
    }
}

#include "travel/TradePriceLabels.h"

#include "platform/Label.h"
#include "travel/Screen_Travel.h"

#include <string>

namespace {
constexpr int PriceLabelCount = 15;
} // namespace

void ShowLocationPrices(const LocationPriceTexts& prices)
{
    TForm2* travel = TravelScreenInUse();
    if (travel == nullptr) return;
    for (int n = 1; n <= PriceLabelCount; ++n) {
        auto* label = dynamic_cast<Label*>(travel->FindControl("Price_Planet" + std::to_string(n)));
        if (label == nullptr) continue;
        label->Hide();
        if (n < static_cast<int>(prices.size()) && !prices[n].empty()) {
            label->SetCaption(prices[n]);
            label->Show();
        }
    }
}

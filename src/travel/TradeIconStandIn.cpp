#include "travel/TradeIconStandIn.h"

#include "platform/Image.h"
#include "shell/ScreenLayout.h"
#include "trade/TradeWindow.h"
#include "travel/Screen_Travel.h"

namespace {
constexpr Rect IconBounds{12, 524, 64, 44};  // in the normal layout
} // namespace

void AddTradeIconStandIn()
{
    for (TForm2* screen : {static_cast<TForm2*>(Form2), static_cast<TForm2*>(Form2_Big)}) {
        if (screen == nullptr || screen->FindControl("Interface14") != nullptr) continue;
        const ScreenLayout& layout = screen->Layout();
        Image* icon = screen->AddImage("Interface14", layout.Scale(IconBounds),
                                       layout.Suffixed("RezudariMainNavigationScreen_14", ".jpg"), "Trade",
                                       "Buy/Sell goods");
        icon->OnClick = [](Control&) { OpenTradeWindow(); };
    }
}

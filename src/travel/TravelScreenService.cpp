#include "travel/TravelScreenService.h"

#include "shell/ServiceSlot.h"
#include "state/Variables.h"
#include "trade/TradeScreensService.h"

namespace {
ServiceSlot<TravelView> view;
}

TravelView& TravelScreens() { return *view; }
TravelView* InstallTravelView(TravelView* installed) { return view.Install(installed); }

void HideTravelPanels()
{
    TravelScreens().HidePanels();
    TradeScreens().CloseTradeWindow();
    TradeScreens().HideMissionStatusWindow();
}

void DrawSystemView(uint8_t redrawAll, int32_t system)
{
    // The system shown becomes the selected one whether or not a travel screen draws it, so a rule
    // that shows a system (an arrival) leaves the same selection with and without screens.
    SelectedSystem = system;
    TravelScreens().DrawSystemView(redrawAll, system);
}

/*
 * Holds the slot through which TradeScreens reaches the installed view.
 */
#include "trade/TradeScreensService.h"

#include "shell/ServiceSlot.h"

namespace {
ServiceSlot<TradeView> view;
}

TradeView& TradeScreens() { return *view; }
TradeView* InstallTradeView(TradeView* installed) { return view.Install(installed); }

#include "trade/TradeScreensService.h"

#include "shell/ServiceSlot.h"
#include "travel/TravelRedrawService.h"

namespace {
ServiceSlot<TradeView> view;
}

TradeView& TradeScreens() { return *view; }
TradeView* InstallTradeView(TradeView* installed) { return view.Install(installed); }

bool PlanetScreenVisible() { return TradeScreens().PlanetScreenVisible(); }
void ShowPlanetScreen() { TradeScreens().ShowPlanetScreen(); }
void RefreshPlanetScreen() { TradeScreens().RefreshPlanetScreen(); }
void ClosePlanetScreen() { TradeScreens().ClosePlanetScreen(); }
void BringPlanetScreenToFront() { TradeScreens().BringPlanetScreenToFront(); }
bool TradeWindowVisible() { return TradeScreens().TradeWindowVisible(); }
void ShowTradeWindow() { TradeScreens().ShowTradeWindow(); }
void CloseTradeWindow() { TradeScreens().CloseTradeWindow(); }
void SetTradeWindowAside() { TradeScreens().SetTradeWindowAside(); }
void BringBackTradeWindowSetAside() { TradeScreens().BringBackTradeWindowSetAside(); }
void OpenTradeWindow() { TradeScreens().OpenTradeWindow(); }
void RefreshTradeWindow() { TradeScreens().RefreshTradeWindow(); }
bool MissionStatusWindowVisible() { return TradeScreens().MissionStatusWindowVisible(); }
void HideMissionStatusWindow() { TradeScreens().HideMissionStatusWindow(); }
void ShowTargetDescription() { TradeScreens().ShowTargetDescription(); }
void CloseFloatingTradeWindows() { TradeScreens().CloseFloatingWindows(); }

#include "trade/TradeScreensService.h"

#include "shell/ServiceSlot.h"
#include "trade/MissionStatusService.h"
#include "trade/PlanetScreenService.h"
#include "trade/TradeWindowService.h"
#include "travel/TravelRedrawService.h"

namespace {
ServiceSlot<TradeScreens> screens;
}

TradeScreens* InstallTradeScreens(TradeScreens* installed) { return screens.Install(installed); }

bool TradeWindowVisible() { return screens->TradeWindowVisible(); }
void RefreshTradeWindow() { screens->RefreshTradeWindow(); }
bool MissionStatusWindowVisible() { return screens->MissionStatusWindowVisible(); }
void HideMissionStatusWindow() { screens->HideMissionStatusWindow(); }
void ShowTargetDescription() { screens->ShowTargetDescription(); }
bool PlanetScreenVisible() { return screens->PlanetScreenVisible(); }
void CloseFloatingTradeWindows() { screens->CloseFloatingWindows(); }

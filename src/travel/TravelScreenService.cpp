#include "travel/TravelScreenService.h"

#include "shell/ServiceSlot.h"
#include "state/Variables.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelRedrawService.h"

namespace {
ServiceSlot<TravelView> view;
}

TravelView& TravelScreens() { return *view; }
TravelView* InstallTravelView(TravelView* installed) { return view.Install(installed); }

bool TravelScreenVisible() { return TravelScreens().Visible(); }

void HideTravelPanels()
{
    TravelScreens().HidePanels();
    HideMissionStatusWindow();
}

void ShowNewsItem(int32_t newsIndex) { TravelScreens().ShowNewsItem(newsIndex); }
void RefreshMissionStatusWindow() { TravelScreens().RefreshMissionStatusWindow(); }
void OpenMissionScreen() { TravelScreens().OpenMissionScreen(); }

void StartFlightToLocation(int32_t selection, int32_t system)
{
    TravelScreens().StartFlightToLocation(selection, system);
}
void StartFlightToSpawn(int32_t selection, int32_t system) { TravelScreens().StartFlightToSpawn(selection, system); }
void StartWormholeJump(int32_t length) { TravelScreens().StartWormholeJump(length); }
void PlaceRadarBlips() { TravelScreens().PlaceRadarBlips(); }

void HideTravelScreenForFight() { TravelScreens().HideForFight(); }
void ShowTravelScreenAfterFight() { TravelScreens().ShowAfterFight(); }
void CloseTravelScreen() { TravelScreens().Close(); }
bool FlightWindowVisible() { return TravelScreens().FlightWindowVisible(); }
void EndRunningFlight() { TravelScreens().EndRunningFlight(); }

void DrawSystemView(uint8_t redrawAll, int32_t system)
{
    // The system shown becomes the selected one whether or not a travel screen draws it, so a rule
    // that shows a system (an arrival) leaves the same selection with and without screens.
    SelectedSystem = system;
    TravelScreens().DrawSystemView(redrawAll, system);
}

void DrawSpawns() { TravelScreens().DrawSpawns(); }
void RefreshStatusBars() { TravelScreens().RefreshStatusBars(); }
void UpdateOptionButtonCaptions() { TravelScreens().UpdateOptionButtonCaptions(); }
void UpdateTravelBlindLabels() { TravelScreens().UpdateTravelBlindLabels(); }
void UpdateShipsLog() { TravelScreens().UpdateShipsLog(); }
void PlaceSelectionCursor() { TravelScreens().PlaceSelectionCursor(); }
void PlacePositionCursor() { TravelScreens().PlacePositionCursor(); }
void PlaceMissionCursor() { TravelScreens().PlaceMissionCursor(); }
void ShowLocationPrices(const LocationPriceTexts& prices) { TravelScreens().ShowLocationPrices(prices); }

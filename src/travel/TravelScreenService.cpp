#include "travel/TravelScreenService.h"

#include "shell/ServiceSlot.h"
#include "state/Variables.h"
#include "trade/MissionStatusService.h"
#include "travel/TravelRedrawService.h"

namespace {
ServiceSlot<TravelScreen> screen;
}

TravelScreen* InstallTravelScreen(TravelScreen* installed) { return screen.Install(installed); }

bool TravelScreenVisible() { return screen->Visible(); }

void HideTravelPanels()
{
    screen->HidePanels();
    HideMissionStatusWindow();
}

void HideTravelScreenForFight() { screen->HideForFight(); }
void ShowTravelScreenAfterFight() { screen->ShowAfterFight(); }
void CloseTravelScreen() { screen->Close(); }
bool FlightWindowVisible() { return screen->FlightWindowVisible(); }
void EndRunningFlight() { screen->EndRunningFlight(); }

void DrawSystemView(uint8_t redrawAll, int32_t system)
{
    // The system shown becomes the selected one whether or not a travel screen draws it, so a rule
    // that shows a system (an arrival) leaves the same selection with and without screens.
    SelectedSystem = system;
    screen->DrawSystemView(redrawAll, system);
}

void DrawSpawns() { screen->DrawSpawns(); }
void RefreshStatusBars() { screen->RefreshStatusBars(); }
void UpdateOptionButtonCaptions() { screen->UpdateOptionButtonCaptions(); }
void UpdateTravelBlindLabels() { screen->UpdateTravelBlindLabels(); }
void UpdateShipsLog() { screen->UpdateShipsLog(); }
void PlaceSelectionCursor() { screen->PlaceSelectionCursor(); }
void PlacePositionCursor() { screen->PlacePositionCursor(); }
void PlaceMissionCursor() { screen->PlaceMissionCursor(); }
void ShowLocationPrices(const LocationPriceTexts& prices) { screen->ShowLocationPrices(prices); }

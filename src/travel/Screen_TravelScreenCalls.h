// The travel screens behind the rules' calls of travel/TravelScreenService.h and the redraws of
// travel/TravelRedrawService.h: the travel screen of the layout in use and the flight window.
// Installed once start-up created them.
#pragma once

#include "travel/TravelScreenService.h"

class TravelScreenCalls final : public TravelScreen {
public:
    bool Visible() const override;
    void HidePanels() override;
    void HideForFight() override;
    void ShowAfterFight() override;
    void Close() override;
    bool FlightWindowVisible() const override;
    void EndRunningFlight() override;
    void DrawSystemView(uint8_t redrawAll, int32_t system) override;
    void DrawSpawns() override;
    void RefreshStatusBars() override;
    void UpdateOptionButtonCaptions() override;
    void UpdateTravelBlindLabels() override;
    void UpdateShipsLog() override;
    void PlaceSelectionCursor() override;
    void PlacePositionCursor() override;
    void PlaceMissionCursor() override;
    void ShowLocationPrices(const LocationPriceTexts& prices) override;

private:
    bool flightWindowMadeWay_ = false;
};

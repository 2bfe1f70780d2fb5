// The travel screens behind the rules' calls of travel/TravelScreenService.h, with its redraws: the
// travel screen of the layout in use, the flight window, the ship sensors and the mission windows.
// Installed once start-up created them. The members that drive one form alone are defined beside it
// (the flights in Screen_FlyTo.cpp, the news in Screen_Travel.cpp, the blips in Screen_Radar.cpp,
// the mission windows in trade/Screen_Missions.cpp and trade/Screen_MissionScreenMoveable.cpp).
#pragma once

#include "travel/TravelScreenService.h"

class TravelScreenCalls final : public TravelView {
public:
    bool Visible() const override;
    void HidePanels() override;
    void HideForFight() override;
    void ShowAfterFight() override;
    void Close() override;
    bool FlightWindowVisible() const override;
    void HideFlightWindow() override;
    void EndRunningFlight() override;
    void ShowNewsItem(int32_t newsIndex) override;
    void RefreshMissionStatusWindow() override;
    void OpenMissionScreen() override;
    void StartFlightToLocation(int32_t selection, int32_t system) override;
    void StartFlightToSpawn(int32_t selection, int32_t system) override;
    void StartWormholeJump(int32_t length) override;
    void PlaceRadarBlips() override;
    void CloseSensorScreen() override;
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

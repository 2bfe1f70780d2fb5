// The trade screens behind the calls of trade/TradeScreensService.h: the planet screen, the trade
// window, the mission status window and the two description windows. Installed once start-up
// created them. The planet screen's members are defined beside it in Screen_Planet.cpp, the trade
// window's showing and closing in Screen_TradeScreenMoveable.cpp.
#pragma once

#include "trade/TradeScreensService.h"

class TradeScreenCalls final : public TradeView {
public:
    bool TradeWindowVisible() const override;
    void RefreshTradeWindow() override;
    bool MissionStatusWindowVisible() const override;
    void HideMissionStatusWindow() override;
    void ShowTargetDescription() override;
    bool PlanetScreenVisible() const override;
    void ShowPlanetScreen() override;
    void RefreshPlanetScreen() override;
    void ClosePlanetScreen() override;
    void BringPlanetScreenToFront() override;
    void ShowTradeWindow() override;
    void CloseTradeWindow() override;
    void SetTradeWindowAside() override;
    void BringBackTradeWindowSetAside() override;
    void OpenTradeWindow() override;
    void CloseFloatingWindows() override;
};

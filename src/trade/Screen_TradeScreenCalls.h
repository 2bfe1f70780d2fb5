// The trade screens behind the rules' calls of trade/TradeScreensService.h: the trade window, the
// mission status window and the two description windows. Installed once start-up created them.
#pragma once

#include "trade/TradeScreensService.h"

class TradeScreenCalls final : public TradeScreens {
public:
    bool TradeWindowVisible() const override;
    void RefreshTradeWindow() override;
    bool MissionStatusWindowVisible() const override;
    void HideMissionStatusWindow() override;
    void ShowTargetDescription() override;
    bool PlanetScreenVisible() const override;
    void CloseFloatingWindows() override;
};

// What stands behind the calls that the rules make of the trade screens while none may exist: the
// trade window's TradeWindowVisible (TradeWindowService.h), the mission status window
// (MissionStatusService.h), PlanetScreenVisible (PlanetScreenService.h), and the trade windows' redraws RefreshTradeWindow and
// ShowTargetDescription (travel/TravelRedrawService.h). The trade screens install theirs once
// start-up created them; until then each does nothing and sees nothing up.
#pragma once

class TradeScreens {
public:
    virtual ~TradeScreens() = default;
    virtual bool TradeWindowVisible() const { return false; }
    virtual void RefreshTradeWindow() {}
    virtual bool MissionStatusWindowVisible() const { return false; }
    virtual void HideMissionStatusWindow() {}
    virtual void ShowTargetDescription() {}
    virtual bool PlanetScreenVisible() const { return false; }
    virtual void CloseFloatingWindows() {}
};
// The travel screen closes at the end of a game: the floating trade, price, description and mission
// status windows go with it, by their own closing but without their sounds.
void CloseFloatingTradeWindows();

// Puts `screens` behind the calls (not owned) and returns what stood there; nullptr leaves nothing.
TradeScreens* InstallTradeScreens(TradeScreens* screens);

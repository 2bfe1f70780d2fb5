// What the rules and the other subsystems ask of the trade screens: the planet screen, the trade
// window, the mission status window, the description windows and the trade windows' redraws
// RefreshTradeWindow and ShowTargetDescription (declared with the travel redraws in
// travel/TravelRedrawService.h). Every call goes through the one TradeView that the trade screens
// install at start-up (trade/Screen_TradeScreenCalls.h); the free functions below forward to it.
#pragma once

bool PlanetScreenVisible();
// Shows the planet screen modally until the visit ends.
void ShowPlanetScreen();
// Fills the planet screen for SelectedLocation of SelectedSystem.
void RefreshPlanetScreen();
// Ends the visit on the planet from outside the screen (retirement, a story): opens the screen's
// close lock and closes it; nothing when it is not shown.
void ClosePlanetScreen();
// After a fight shown over it: the planet screen, when it is up, goes back in front of the travel
// screen.
void BringPlanetScreenToFront();

bool TradeWindowVisible();
// Shows the trade window with its panel, filled, without waiting for it.
void ShowTradeWindow();
// Closes the trade window as its close box does.
void CloseTradeWindow();
// A modal screen of the place opens: an open trade window closes and that screen shows it again
// (ReopenTradeWindow).
void SetTradeWindowAside();
// That screen comes to the front: the trade window set aside for it shows again, with its sound.
void BringBackTradeWindowSetAside();
// The travel screen's trade icon: closes an open trade window, then, unless the ship's place
// refuses to trade, opens it again at ten units a click when no step was chosen yet.
void OpenTradeWindow();

bool MissionStatusWindowVisible();
void HideMissionStatusWindow();

// The travel screen closes at the end of a game: the floating trade, price, description and mission
// status windows go with it, by their own closing but without their sounds.
void CloseFloatingTradeWindows();

// What the trade screens do for the calls above, each member doing what the free function of its
// name says (CloseFloatingWindows: CloseFloatingTradeWindows). The bodies here are what a run without
// screens gets: nothing is up, drawn or shown.
class TradeView {
public:
    virtual ~TradeView() = default;
    virtual bool PlanetScreenVisible() const { return false; }
    virtual void ShowPlanetScreen() {}
    virtual void RefreshPlanetScreen() {}
    virtual void ClosePlanetScreen() {}
    virtual void BringPlanetScreenToFront() {}
    virtual bool TradeWindowVisible() const { return false; }
    virtual void ShowTradeWindow() {}
    virtual void CloseTradeWindow() {}
    virtual void SetTradeWindowAside() {}
    virtual void BringBackTradeWindowSetAside() {}
    virtual void OpenTradeWindow() {}
    virtual void RefreshTradeWindow() {}
    virtual bool MissionStatusWindowVisible() const { return false; }
    virtual void HideMissionStatusWindow() {}
    virtual void ShowTargetDescription() {}
    virtual void CloseFloatingWindows() {}
};
// The view the trade screens installed at start-up, or one that does nothing until they do.
TradeView& TradeScreens();
// Puts `view` behind TradeScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back. Stand-ins (headless runs, tests) install
// themselves the same way and put back what they found.
TradeView* InstallTradeView(TradeView* view);

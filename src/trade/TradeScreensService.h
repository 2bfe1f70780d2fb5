// What the rules and the other subsystems ask of the trade screens: the planet screen, the trade
// window, the mission status window, the description windows and the trade windows' redraws. Every
// call goes through the one TradeView that the trade screens install at start-up
// (trade/Screen_TradeScreenCalls.h).
#pragma once

// What the trade screens do. The bodies here are what a run without screens gets: nothing is up,
// drawn or shown.
class TradeView {
public:
    virtual ~TradeView() = default;
    virtual bool PlanetScreenVisible() const { return false; }
    // Shows the planet screen modally until the visit ends.
    virtual void ShowPlanetScreen() {}
    // Fills the planet screen for SelectedLocation of SelectedSystem.
    virtual void RefreshPlanetScreen() {}
    // Ends the visit on the planet from outside the screen (retirement, a story): opens the screen's
    // close lock and closes it; nothing when it is not shown.
    virtual void ClosePlanetScreen() {}
    // After a fight shown over it: the planet screen, when it is up, goes back in front of the travel
    // screen.
    virtual void BringPlanetScreenToFront() {}

    virtual bool TradeWindowVisible() const { return false; }
    // Shows the trade window with its panel, filled, without waiting for it.
    virtual void ShowTradeWindow() {}
    // Closes the trade window from the program, without what its "Close" button adds (sound, tutorial).
    virtual void CloseTradeWindow() {}
    // A modal screen of the place opens: an open trade window closes and that screen shows it again
    // (ReopenTradeWindow).
    virtual void SetTradeWindowAside() {}
    // That screen comes to the front: the trade window set aside for it shows again, with its sound.
    virtual void BringBackTradeWindowSetAside() {}
    // The travel screen's trade icon: closes an open trade window, then, unless the ship's place
    // refuses to trade, opens it again at ten units a click when no step was chosen yet.
    virtual void OpenTradeWindow() {}
    // Redraws the movable trade window and the galaxy price window.
    virtual void RefreshTradeWindow() {}

    virtual bool MissionStatusWindowVisible() const { return false; }
    virtual void HideMissionStatusWindow() {}
    // The selected target (selecting the first location when nothing is), or the background story,
    // in the info window, and in the galaxy system window while that one is open alone.
    virtual void ShowTargetDescription() {}
    // The travel screen closes at the end of a game: the floating trade, price, description and
    // mission status windows go with it, by their own closing but without their sounds.
    virtual void CloseFloatingWindows() {}
};
// The view the trade screens installed at start-up, or one that does nothing until they do.
TradeView& TradeScreens();
// Puts `view` behind TradeScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back. Stand-ins (headless runs, tests) install
// themselves the same way and put back what they found.
TradeView* InstallTradeView(TradeView* view);

// What the rules and the other subsystems ask of the travel screen and the flight window besides
// their redraws (TravelRedrawService.h): whether they are up, the news and mission status they show,
// making way for a fight, the end of a flight, closing when the game is over, and what a new game
// must not inherit. A plain service header: the forms themselves live in Screen_Travel.h and
// Screen_FlyTo.h.
#pragma once

#include "trade/TradeDisplay.h"

#include <cstdint>

// After a saved game with its ship in play was loaded: selects the ship's system and place, passes
// the day that loading costs and redraws the system view in full.
void EnterLoadedGame();

// Either layout of the travel screen is visible.
bool TravelScreenVisible();

// Hides what a new game or a load must not inherit from the game before: the travel screen's
// options and description panels and the mission status window.
void HideTravelPanels();

// Fills the news box with item 1..20 (picture, headline, body, topic by type) and shows it, only
// while the travel screen is visible.
void ShowNewsItem(int32_t newsIndex);

// Refills the mission status window from the active mission and places the mission cursor of the
// layout in use (trade/Screen_MissionScreenMoveable.cpp).
void RefreshMissionStatusWindow();
// The way into missions (trade/Screen_Missions.cpp): with a mission active it shows the status
// window (filled) when hidden and hides it when shown, so two calls in a row leave it as it was,
// refreshed. Without a mission it opens the mission board of the ship's system, unless an enemy
// jams the uplink there.
void OpenMissionScreen();

// Hides the travel screen in use and the flight window while a fight is shown in their place.
void HideTravelScreenForFight();
// Shows the travel screen again, and the flight window only when it was on screen before the
// fight: a mission fight comes after the flight window has gone. A fight started from a screen over
// the travel screen (the fleet battle) returns to that screen, still in front.
void ShowTravelScreenAfterFight();
// Closes the travel screen in use, which ends the game's run of it.
void CloseTravelScreen();

// The price of the selected good under the locations of the travel screen's system view, which the
// trade window writes while it is open: hides the price labels 1..15 of the travel screen in use,
// then shows those of locations 1..10 that have a text.
void ShowLocationPrices(const LocationPriceTexts& prices);

// The flight window is visible: a flight is under way.
bool FlightWindowVisible();
// Ends a running flight at once (its day timer running or holding days, or its window up): no day
// of it is left to run and the window closes.
void EndRunningFlight();

// What stands behind the calls above that reach the travel screen or the flight window, and behind
// the redraws of TravelRedrawService.h: the travel screens install theirs once start-up created
// them. Until then each does nothing and sees nothing up, so a fight, a flight's days or the end of a
// game run from the rules alone.
class TravelScreen {
public:
    virtual ~TravelScreen() = default;
    virtual bool Visible() const { return false; }
    virtual void HidePanels() {}
    virtual void HideForFight() {}
    virtual void ShowAfterFight() {}
    virtual void Close() {}
    virtual bool FlightWindowVisible() const { return false; }
    virtual void EndRunningFlight() {}
    virtual void DrawSystemView(uint8_t, int32_t) {}
    virtual void DrawSpawns() {}
    virtual void RefreshStatusBars() {}
    virtual void UpdateOptionButtonCaptions() {}
    virtual void UpdateTravelBlindLabels() {}
    virtual void UpdateShipsLog() {}
    virtual void PlaceSelectionCursor() {}
    virtual void PlacePositionCursor() {}
    virtual void PlaceMissionCursor() {}
    virtual void ShowLocationPrices(const LocationPriceTexts&) {}
};
// Puts `screen` behind the calls (not owned) and returns what stood there; nullptr leaves nothing.
TravelScreen* InstallTravelScreen(TravelScreen* screen);

// What the rules and the other subsystems ask of the travel screens besides their redraws
// (TravelRedrawService.h): whether they are up, the news and mission status they show, making way
// for a fight, the flights, the sensor blips, closing when the game is over, and what a new game must
// not inherit. Every call goes through the one TravelView that the travel screens install at
// start-up (travel/Screen_TravelScreenCalls.h); the free functions below forward to it.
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

// Starting the ship's flights. Each shows the flight window, which lets one game day pass per tick
// of its day timer until the ship arrives, and returns when the window has closed after the
// arrival.
// A flight from the ship's place to location SelectedLocation of its system (`selection` and
// `system` are what the callers pass; the target is always SelectedLocation). Refused during the
// tutorial's first steps; an under-crewed ship flies only when the player says so.
void StartFlightToLocation(int32_t selection, int32_t system);
// The same to hidden location slot -SelectedLocation.
void StartFlightToSpawn(int32_t selection, int32_t system);
// The days of a jump through a wormhole of this length; the ship is already at the far end.
void StartWormholeJump(int32_t length);

// Shows, hides and colours the blips of the ten contacts on the ship sensors screen (and their
// labels in the mode for the visually impaired), the selected contact in its own colour.
void PlaceRadarBlips();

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

// What the travel screens do for the calls above and the redraws of TravelRedrawService.h. The
// bodies here are what a run without screens gets: nothing is up and nothing is drawn or shown, so
// a fight, a flight's days or the end of a game run from the rules alone. A member named like a free
// function does what that function says.
class TravelView {
public:
    virtual ~TravelView() = default;
    // TravelScreenVisible.
    virtual bool Visible() const { return false; }
    // Hides the options and description panels of the travel screen in use (HideTravelPanels).
    virtual void HidePanels() {}
    // HideTravelScreenForFight, ShowTravelScreenAfterFight, CloseTravelScreen.
    virtual void HideForFight() {}
    virtual void ShowAfterFight() {}
    virtual void Close() {}
    virtual bool FlightWindowVisible() const { return false; }
    virtual void EndRunningFlight() {}
    virtual void ShowNewsItem(int32_t) {}
    virtual void RefreshMissionStatusWindow() {}
    virtual void OpenMissionScreen() {}
    virtual void StartFlightToLocation(int32_t, int32_t) {}
    virtual void StartFlightToSpawn(int32_t, int32_t) {}
    virtual void StartWormholeJump(int32_t) {}
    virtual void PlaceRadarBlips() {}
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
// The view the travel screens installed at start-up, or one that does nothing until they do.
TravelView& TravelScreens();
// Puts `view` behind TravelScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back. Stand-ins (headless runs, tests) install
// themselves the same way and put back what they found.
TravelView* InstallTravelView(TravelView* view);

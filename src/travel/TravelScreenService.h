// What the rules and the other subsystems ask of the travel screens: their redraws, whether they are
// up, the news and mission status they show, making way for a fight, the flights, the sensor blips,
// closing when the game is over, and what a new game must not inherit. Every call goes through the
// one TravelView that the travel screens install at start-up (travel/Screen_TravelScreenCalls.h).
// Each redraw draws on the travel screen of the layout in use, so callers never ask which layout
// that is; the three cursors, which callers outside the travel screen place for both layouts, are
// placed on both windows.
#pragma once

#include "trade/TradeDisplay.h"

#include <cstdint>

// Shows star system `system` on the travel screen (it becomes SelectedSystem, with screens or
// without); redrawAll 1 also redraws the location pictures. Then brings every other part of the
// screen up to date.
void DrawSystemView(uint8_t redrawAll, int32_t system);
// Hides what a new game or a load must not inherit from the game before: the travel screen's
// options and description panels, the trade window and the mission status window.
void HideTravelPanels();

// What the travel screens do. The bodies here are what a run without screens gets: nothing is up
// and nothing is drawn or shown, so a fight, a flight's days or the end of a game run from the rules
// alone.
class TravelView {
public:
    virtual ~TravelView() = default;
    // Either layout of the travel screen is visible.
    virtual bool Visible() const { return false; }
    // Hides the options panel of the travel screen in use and the description panels of the normal
    // layout and of the one in use.
    virtual void HidePanels() {}
    // Hides the travel screen in use and the flight window while a fight is shown in their place.
    virtual void HideForFight() {}
    // Shows the travel screen again, and the flight window only when it was on screen before the
    // fight: a mission fight comes after the flight window has gone. A fight started from a screen
    // over the travel screen (the fleet battle) returns to that screen, still in front.
    virtual void ShowAfterFight() {}
    // Closes the travel screen in use, which ends the game's run of it.
    virtual void Close() {}
    // The flight window is visible: a flight is under way.
    virtual bool FlightWindowVisible() const { return false; }
    // Hides the flight window, which stays open until the arrival's events are over.
    virtual void HideFlightWindow() {}
    // Ends a running flight at once (its day timer running or holding days, or its window up): no day
    // of it is left to run and the window closes.
    virtual void EndRunningFlight() {}
    // Fills the news box with item 1..20 (picture, headline, body, topic by type) and shows it, only
    // while the travel screen is visible.
    virtual void ShowNewsItem(int32_t /*newsIndex*/) {}
    // Refills the mission status window from the active mission and places the mission cursor of the
    // layout in use (trade/Screen_MissionScreenMoveable.cpp).
    virtual void RefreshMissionStatusWindow() {}
    // The way into missions (trade/Screen_Missions.cpp): with a mission active it shows the status
    // window (filled) when hidden and hides it when shown, so two calls in a row leave it as it was,
    // refreshed. Without a mission it opens the mission board of the ship's system, unless an enemy
    // jams the uplink there.
    virtual void OpenMissionScreen() {}
    // Starting the ship's flights. Each shows the flight window, which lets one game day pass per
    // tick of its day timer until the ship arrives, and returns when the window has closed after the
    // arrival.
    // A flight from the ship's place to location SelectedLocation of its system (`selection` and
    // `system` are what the callers pass; the target is always SelectedLocation). Refused during the
    // tutorial's first steps; an under-crewed ship flies only when the player says so.
    virtual void StartFlightToLocation(int32_t /*selection*/, int32_t /*system*/) {}
    // The same to hidden location slot -SelectedLocation.
    virtual void StartFlightToSpawn(int32_t /*selection*/, int32_t /*system*/) {}
    // The days of a jump through a wormhole of this length; the ship is already at the far end.
    virtual void StartWormholeJump(int32_t /*length*/) {}
    // Shows, hides and colours the blips of the ten contacts on the ship sensors screen (and their
    // labels in the mode for the visually impaired), the selected contact in its own colour.
    virtual void PlaceRadarBlips() {}
    // Hides and closes the ship sensors screen at once, so that what follows shows over the travel
    // screen.
    virtual void CloseSensorScreen() {}
    // DrawSystemView's drawing.
    virtual void DrawSystemView(uint8_t /*redrawAll*/, int32_t /*system*/) {}
    // The hidden locations of the star system of the player's ship, in the layout in use.
    virtual void DrawSpawns() {}
    // Credits, shield bar, experience bar, ship and portrait icons.
    virtual void RefreshStatusBars() {}
    // The captions of the travel screen's option buttons for the selected location, and the siege
    // alert.
    virtual void UpdateOptionButtonCaptions() {}
    // The labels of the mode for the visually impaired, shown and filled or hidden by BlindMode.
    virtual void UpdateTravelBlindLabels() {}
    // The ship's log: the newest news headlines with their dates, and today's star date.
    virtual void UpdateShipsLog() {}
    // The selection cursor on the location or hidden location that SelectedLocation names.
    virtual void PlaceSelectionCursor() {}
    // The cursor on the ship's own position.
    virtual void PlacePositionCursor() {}
    // The cursor on the active mission's target location, hidden when no mission is active.
    virtual void PlaceMissionCursor() {}
    // The price of the selected good under the locations of the travel screen's system view, which
    // the trade window writes while it is open: hides the price labels 1..15 of the travel screen in
    // use, then shows those of locations 1..10 that have a text.
    virtual void ShowLocationPrices(const LocationPriceTexts& /*prices*/) {}
};
// The view the travel screens installed at start-up, or one that does nothing until they do.
TravelView& TravelScreens();
// Puts `view` behind TravelScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back. Stand-ins (headless runs, tests) install
// themselves the same way and put back what they found.
TravelView* InstallTravelView(TravelView* view);

// What the rules and the other subsystems ask of the travel screen and the flight window besides
// their redraws (TravelRedrawService.h): whether they are up, the news and mission status they show,
// making way for a fight, the end of a flight, closing when the game is over, and what a new game
// must not inherit. A plain service header: the forms themselves live in Screen_Travel.h and
// Screen_FlyTo.h.
#pragma once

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
// fight: a mission fight comes after the flight window has gone.
void ShowTravelScreenAfterFight();
// Closes the travel screen in use, which ends the game's run of it.
void CloseTravelScreen();

// The flight window is visible: a flight is under way.
bool FlightWindowVisible();
// Ends a running flight at once (its day timer running or holding days, or its window up): no day
// of it is left to run and the window closes.
void EndRunningFlight();

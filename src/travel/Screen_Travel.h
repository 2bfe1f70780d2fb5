// The travel screen, the hub of the game, in its normal and its large layout. Only what the world
// rules use of it so far: whether it is on screen, the news box it opens for an item and the way
// into the missions.
#pragma once

#include <cstdint>

class Form;

// The screens of the two layouts, created once at start-up; only the one of the layout in use is
// ever shown.
extern Form* Form2;
extern Form* Form2_Big;

// Either layout of the travel screen is visible.
bool TravelScreenVisible();

// Fills the news box with item 1..20 (picture, headline, body, topic by type) and shows it, only
// while the travel screen is visible.
void ShowNewsItem(int32_t newsIndex);

// Refills the mission status window from the active mission and places the mission cursor of the
// layout in use. The window's contents come with the mission screens.
void RefreshMissionStatusWindow();
// The missions icon: with a mission active it shows the status window (filled) when hidden and
// hides it when shown, so two calls in a row leave it as it was, refreshed. Without a mission it
// is the way to the mission board, which comes with the mission screens.
void OpenMissionScreen();

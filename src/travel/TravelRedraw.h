// Redraw routines of the travel screen, which every screen calls after changing the state it shows.
// Each draws on the travel screen of the layout in use, so callers never ask which layout that is.
#pragma once

#include <cstdint>

// Draws the star system on the travel screen of the layout in use; redrawAll 1 redraws everything.
void DrawSystemView(uint8_t redrawAll, int32_t system);
// Credits, shield bar, experience bar, ship and portrait icons.
void RefreshStatusBars();
// The movable trade window and the galaxy price window.
void RefreshTradeWindow();
// The cursor on the active mission's target location, hidden when no mission is active.
void PlaceMissionCursor();
// The captions of the travel screen's option buttons for the selected location.
void UpdateOptionButtonCaptions();
// The selection cursor on the location or hidden location that SelectedLocation names.
void PlaceSelectionCursor();
// The hidden locations of the star system of the player's ship, in the layout in use.
void DrawSpawns();

// Redraw routines of the travel screen, which every screen calls after changing the state it shows.
#pragma once

#include <cstdint>

// Draws the star system on the travel screen of the layout in use; redrawAll 1 redraws everything.
void DrawSystemView(uint8_t redrawAll, int32_t system);
// Credits, shield bar, experience bar, ship and portrait icons.
void RefreshStatusBars();
// The movable trade window and the galaxy price window.
void RefreshTradeWindow();
// The cursor on the active mission's target location of the normal and of the large layout,
// hidden when no mission is active. They do not hand over: callers that do not know the layout
// call the one of the layout in use.
void PlaceMissionCursor();
void PlaceMissionCursorBig();
// The captions of the travel screen's option buttons for the selected location, of the normal
// and of the large layout (no hand-over either).
void UpdateOptionButtonCaptions();
void UpdateOptionButtonCaptionsBig();
// The selection cursor on the location or hidden location that SelectedLocation names, of the
// normal and of the large layout (no hand-over either).
void PlaceSelectionCursor();
void PlaceSelectionCursorBig();
// The hidden locations of the star system of the player's ship, in the layout in use.
void DrawSpawns();

// Redraw routines of the travel screen, which every screen calls after changing the state it shows.
// Each draws on the travel screen of the layout in use, so callers never ask which layout that is;
// the three cursors, which callers outside the travel screen place for both layouts, are placed on
// both windows.
#pragma once

#include <cstdint>

// Shows star system `system` on the travel screen (it becomes SelectedSystem); redrawAll 1 also
// redraws the location pictures. Then brings every other part of the screen up to date.
void DrawSystemView(uint8_t redrawAll, int32_t system);
// Credits, shield bar, experience bar, ship and portrait icons.
void RefreshStatusBars();
// The movable trade window and the galaxy price window.
void RefreshTradeWindow();
// The cursor on the active mission's target location, hidden when no mission is active.
void PlaceMissionCursor();
// The captions of the travel screen's option buttons for the selected location, and the siege alert.
void UpdateOptionButtonCaptions();
// The selection cursor on the location or hidden location that SelectedLocation names.
void PlaceSelectionCursor();
// The cursor on the ship's own position.
void PlacePositionCursor();
// The hidden locations of the star system of the player's ship, in the layout in use.
void DrawSpawns();
// The ship's log: the newest news headlines with their dates, and today's star date.
void UpdateShipsLog();
// The selected target (selecting the first location when nothing is), or the background story,
// in the info window, and in the galaxy system window while that one is open alone.
void ShowTargetDescription();
// The labels of the mode for the visually impaired, shown and filled or hidden by BlindMode.
void UpdateTravelBlindLabels();

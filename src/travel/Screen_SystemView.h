// The system view of the travel screen, drawn on the window of one layout: the locations of the
// shown system, the spawns of the ship's system and the three cursors. The services of
// TravelScreenService.h call these for the layout in use (the cursors for both windows); the screen's
// own handlers call them for themselves.
#pragma once

#include <cstdint>

class TForm2;

// Sets SelectedSystem; with redrawAll 1 rebuilds the location pictures; then runs the whole
// redraw chain of the travel screen.
void DrawSystemView(TForm2& screen, uint8_t redrawAll, int32_t system);
void DrawSpawns(TForm2& screen);
// SideCursor on the selection, hidden when nothing is selected.
void PlaceSelectionCursor(TForm2& screen);
// TopCursor on the ship's position, always shown.
void PlacePositionCursor(TForm2& screen);
// MissionCursor on the active mission's target while the ship is in its system but not there.
void PlaceMissionCursor(TForm2& screen);

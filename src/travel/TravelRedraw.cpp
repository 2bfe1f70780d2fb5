#include "travel/TravelRedraw.h"

// The travel screen and the trade window draw themselves here once they exist; until then there
// is nothing on screen to bring up to date. A redraw is one body that takes the travel screen,
// called with TravelScreenInUse() here and with itself from the screen's own handlers.
void DrawSystemView(uint8_t, int32_t) {}
void RefreshStatusBars() {}
void PlaceMissionCursor() {}
void UpdateOptionButtonCaptions() {}
void PlaceSelectionCursor() {}
void DrawSpawns() {}

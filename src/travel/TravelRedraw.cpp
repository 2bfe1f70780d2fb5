#include "travel/TravelRedraw.h"

// The travel screen and the trade window draw themselves here once they exist; until then there
// is nothing on screen to bring up to date.
void DrawSystemView(uint8_t, int32_t) {}
void RefreshStatusBars() {}
void RefreshTradeWindow() {}
void PlaceMissionCursor() {}
void PlaceMissionCursorBig() {}
void UpdateOptionButtonCaptions() {}
void UpdateOptionButtonCaptionsBig() {}
void PlaceSelectionCursor() {}
void PlaceSelectionCursorBig() {}
void DrawSpawns() {}

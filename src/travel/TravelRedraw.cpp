#include "travel/TravelRedraw.h"

// The travel screen's status, log, description and trade displays draw themselves here once they
// exist; until then there is nothing on screen for them to bring up to date. The system view and
// its cursors are in SystemView.cpp.
void RefreshStatusBars() {}
void RefreshTradeWindow() {}
void UpdateOptionButtonCaptions() {}
void UpdateShipsLog() {}
void ShowTargetDescription() {}
void UpdateTravelBlindLabels() {}

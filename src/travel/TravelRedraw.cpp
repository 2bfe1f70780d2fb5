#include "travel/TravelRedraw.h"

// The trade display draws itself here once the trade window exists; until then there is nothing
// on screen for it to bring up to date. The system view and its cursors are in SystemView.cpp, the
// status, log and blind-mode labels in TravelStatusRedraws.cpp, the target description in
// TargetDescriptionWindows.cpp.
void RefreshTradeWindow() {}

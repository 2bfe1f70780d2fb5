/*
 * Keeps the installed view in one slot that both functions go through.
 */
#include "ships/ShipScreensService.h"

#include "shell/ServiceSlot.h"

namespace {
ServiceSlot<ShipsView> view;
}

ShipsView& ShipScreens() { return *view; }
ShipsView* InstallShipsView(ShipsView* installed) { return view.Install(installed); }

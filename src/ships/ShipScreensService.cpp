#include "ships/ShipScreensService.h"

#include "shell/ServiceSlot.h"

namespace {
ServiceSlot<ShipsView> view;
}

ShipsView& ShipScreens() { return *view; }
ShipsView* InstallShipsView(ShipsView* installed) { return view.Install(installed); }

bool PirateHideoutScreenVisible() { return ShipScreens().PirateHideoutScreenVisible(); }
void RefreshPirateOutpost() { ShipScreens().RefreshPirateOutpost(); }
void EnterPirateOutpost() { ShipScreens().EnterPirateOutpost(); }
void ClosePirateOutpost() { ShipScreens().ClosePirateOutpost(); }
void RefreshGovernorScreen() { ShipScreens().RefreshGovernorScreen(); }
void CloseGovernorScreen() { ShipScreens().CloseGovernorScreen(); }
void ShowSiegeStrengths(int32_t attacker, int32_t defender) { ShipScreens().ShowSiegeStrengths(attacker, defender); }
void ShowCampaignScreen() { ShipScreens().ShowCampaignScreen(); }
void ShowFleetCommand() { ShipScreens().ShowFleetCommand(); }
void ShowSystemManagement() { ShipScreens().ShowSystemManagement(); }

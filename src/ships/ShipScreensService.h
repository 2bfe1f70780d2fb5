// What the rules and the other subsystems ask of the ship screens: the pirate outpost, the
// governor, the siege campaign, the own faction's fleet command and system management. Every call
// goes through the one ShipsView that the ship screens install at start-up
// (ships/Screen_ShipScreenCalls.h).
#pragma once

#include <cstdint>

// What the ship screens do. The bodies here are what a run without screens gets: nothing is up or
// shown.
class ShipsView {
public:
    virtual ~ShipsView() = default;
    virtual bool PirateHideoutScreenVisible() const { return false; }
    // Fills the pirate outpost screen for the outpost where the ship is.
    virtual void RefreshPirateOutpost() {}
    // Acting on a hideout: the outpost screen, filled, shown modally while the ship is in play.
    virtual void EnterPirateOutpost() {}
    // A story that ends the visit closes the outpost screen; nothing when it is not shown.
    virtual void ClosePirateOutpost() {}
    // Fills the governor screen for the governor of the ship's system.
    virtual void RefreshGovernorScreen() {}
    // Ends the visit from a talk that took the captain away (a wedding, the founding of the own
    // faction).
    virtual void CloseGovernorScreen() {}
    // The attacker's and the defender's strength of the day of the siege of the player's system.
    virtual void ShowSiegeStrengths(int32_t /*attacker*/, int32_t /*defender*/) {}
    // Fills the campaign screen for the siege of the ship's system and shows it modally.
    virtual void ShowCampaignScreen() {}
    // Shows the fleet command of ManagedSystem modally.
    virtual void ShowFleetCommand() {}
    // Fills the system management screen for ManagedSystem and shows it modally.
    virtual void ShowSystemManagement() {}
    // A story that ends the visit closes the system management screen; nothing when it is not shown.
    virtual void CloseSystemManagement() {}
};
// The view the ship screens installed at start-up, or one that does nothing until they do.
ShipsView& ShipScreens();
// Puts `view` behind ShipScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back. Stand-ins (headless runs, tests) install
// themselves the same way and put back what they found.
ShipsView* InstallShipsView(ShipsView* view);

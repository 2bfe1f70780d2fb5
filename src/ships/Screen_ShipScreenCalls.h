// The ship screens behind the calls of ships/ShipScreensService.h. Installed once start-up created
// them; each member is defined beside the form it drives (Screen_PirateOutpostActions.cpp,
// Screen_Governor.cpp, Screen_Campaign.cpp, Screen_FleetCommand.cpp,
// Screen_OwnFaction_PlanetControl.cpp).
#pragma once

#include "ships/ShipScreensService.h"

class ShipScreenCalls final : public ShipsView {
public:
    bool PirateHideoutScreenVisible() const override;
    void RefreshPirateOutpost() override;
    void EnterPirateOutpost() override;
    void ClosePirateOutpost() override;
    void RefreshGovernorScreen() override;
    void CloseGovernorScreen() override;
    void ShowSiegeStrengths(int32_t attacker, int32_t defender) override;
    void ShowCampaignScreen() override;
    void ShowFleetCommand() override;
    void ShowSystemManagement() override;
    void CloseSystemManagement() override;
};

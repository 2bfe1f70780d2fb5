// A fleet-battle screen for the tests of the rules that lead into fleet battles: it ends every
// battle as soon as it is shown, with the outcome the test chose, and counts the battles. It stands
// behind the rules' fleet-battle calls while it lives, with or without the other combat screens.
#pragma once

#include "combat/FleetBattle.h"
#include "combat/Screen_CombatScreensView.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "headless/CombatViewStandIn.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <functional>

class FleetBattleStandIn final : public CombatViewStandIn {
public:
    uint8_t outcome = 0;
    bool shipLost = false;
    int battles = 0;
    std::function<void()> duringBattle;  // a look at the battle as it is shown

    FleetBattleStandIn()
    {
        Form28 = &screen_;
        screen_.OnShow = [this] {
            ++battles;
            if (duringBattle) duringBattle();
            if (shipLost) PlayerShip[Ship::InPlay] = 0;
            FleetBattleWon = outcome;
            FleetBattleCloseAllowed = 1;
            screen_.Close();
        };
    }
    ~FleetBattleStandIn() override { Form28 = nullptr; }

    void RefreshFleetBattle() override { fleetScreen_.RefreshFleetBattle(); }
    void ShowFleetBattleScreen() override { fleetScreen_.ShowFleetBattleScreen(); }
    void ResetFleetBattleScreen() override { fleetScreen_.ResetFleetBattleScreen(); }
    void RaiseEnemyFlagshipBlip() override { fleetScreen_.RaiseEnemyFlagshipBlip(); }
    void UpdateFleetBattleBlindLabels() override { fleetScreen_.UpdateFleetBattleBlindLabels(); }
    void UpdateFleetShieldBars() override { fleetScreen_.UpdateFleetShieldBars(); }
    void CloseFleetBattleScreen() override { fleetScreen_.CloseFleetBattleScreen(); }

private:
    TForm28 screen_;
    CombatScreensView fleetScreen_;  // only its fleet-battle calls, which draw on Form28
};

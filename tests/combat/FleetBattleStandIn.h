// A fleet-battle screen for the tests of the rules that lead into fleet battles: it ends every
// battle as soon as it is shown, with the outcome the test chose, and counts the battles. The
// screens' own combat view stands behind the rules' calls while it lives, drawing the battle on this
// screen, with or without the other combat screens.
#pragma once

#include "combat/FleetBattle.h"
#include "combat/Screen_CombatScreensView.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "shell/ServiceSlot.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <functional>

class FleetBattleStandIn final {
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
    ~FleetBattleStandIn() { Form28 = nullptr; }
    FleetBattleStandIn(const FleetBattleStandIn&) = delete;
    FleetBattleStandIn& operator=(const FleetBattleStandIn&) = delete;

private:
    TForm28 screen_;
    CombatScreensView screens_;
    ViewStandIn<CombatView, InstallCombatView> drawing_{&screens_};
};

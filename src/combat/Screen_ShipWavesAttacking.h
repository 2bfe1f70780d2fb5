// The fleet-battle screen, shown modally for one battle after StartFleetBattle and
// RefreshFleetBattle (combat/CombatScreens.h) and closed by the battle itself (its close box does
// nothing unless FleetBattleCloseAllowed is 1). When it has closed, FleetBattleWon holds the
// outcome. Its blips, panels and duels come with the fleet battle itself.
#pragma once

#include "platform/Form.h"
#include "shell/CloseLock.h"

class TForm28 : public Form {
public:
    TForm28();

private:
    CloseLock closeLock_;
};

// Created once at start-up; null before.
extern TForm28* Form28;

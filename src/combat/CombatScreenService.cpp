/*
 * Keeps the installed combat view and the decisions in force, which the rules reach through the
 * accessors here.
 */
#include "combat/CombatScreenService.h"

#include "state/Variables.h"

namespace {
ServiceSlot<CombatView> screen;
}

CombatView& CombatScreens() { return *screen; }
CombatView* InstallCombatView(CombatView* view) { return screen.Install(view); }

CombatDecisions& CombatDecisionsInForce()
{
    // Built on the first call, so start-up order does not matter.
    static CombatDecisions inForce;
    return inForce;
}

void CloseCombatScreen()
{
    CombatCloseAllowed = 1;
    screen->CloseCombatScreen();
}

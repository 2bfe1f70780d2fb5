/*
 * Gives the crew code one shared view, reached through a replaceable slot, and one shared set of
 * decisions.
 */
#include "crew/CrewScreenService.h"

#include "state/Variables.h"

namespace {
ServiceSlot<CrewView> crew;
}

CrewView& CrewScreens() { return *crew; }

CrewView* InstallCrewView(CrewView* view) { return crew.Install(view); }

// Created on first use and returned by reference, so changes made by one caller are seen by the
// next.
CrewDecisions& CrewDecisionsInForce()
{
    static CrewDecisions inForce;
    return inForce;
}

void CloseCrewCombatScreen()
{
    CrewCombatCloseAllowed = 1;
    crew->CloseCrewCombatScreen();
}

/*
 * Passes the crew combat calls on to whichever screen is installed in a single slot, and opens the
 * close lock before it asks that screen to close.
 */
#include "crew/CrewCombatScreenService.h"

#include "shell/ServiceSlot.h"
#include "state/Variables.h"

namespace {
ServiceSlot<CrewCombatScreen> screen;
}

CrewCombatScreen* InstallCrewCombatScreen(CrewCombatScreen* installed) { return screen.Install(installed); }

void UpdateCrewCombatScreen() { screen->Update(); }

void ShowCrewCombatScreen() { screen->Show(); }

void CloseCrewCombatScreen()
{
    CrewCombatCloseAllowed = 1;
    screen->Close();
}

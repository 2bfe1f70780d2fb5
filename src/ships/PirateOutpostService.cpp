#include "ships/PirateOutpostService.h"

#include "shell/ServiceSlot.h"

namespace {
ServiceSlot<PirateOutpostScreen> screen;
}

PirateOutpostScreen* InstallPirateOutpostScreen(PirateOutpostScreen* installed) { return screen.Install(installed); }

bool PirateHideoutScreenVisible() { return screen->Visible(); }

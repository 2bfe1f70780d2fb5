// The pirate outpost screen as the rules and the travel screen reach it. A plain service header,
// implemented by the screen's unit (ships/Screen_PirateOutpost.h).
#pragma once

bool PirateHideoutScreenVisible();
// Fills the screen for the outpost where the ship is.
void RefreshPirateOutpost();
// Acting on a hideout: the screen, filled, shown modally while the ship is in play.
void EnterPirateOutpost();
// A story that ends the visit closes the screen; nothing when it is not shown.
void ClosePirateOutpost();

// What stands behind PirateHideoutScreenVisible: the screen installs itself once start-up created it.
// Until then nothing is up.
class PirateOutpostScreen {
public:
    virtual ~PirateOutpostScreen() = default;
    virtual bool Visible() const { return false; }
};
// Puts `screen` behind the call (not owned) and returns what stood there; nullptr leaves nothing.
PirateOutpostScreen* InstallPirateOutpostScreen(PirateOutpostScreen* screen);

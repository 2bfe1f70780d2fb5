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

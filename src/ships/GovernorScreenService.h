// The governor screen as the rules reach it. A plain service header: the form lives in
// ships/Screen_Governor.h.
#pragma once

// Fills the screen for the governor of the ship's system.
void RefreshGovernorScreen();
// Ends the visit from a talk that took the captain away (a wedding, the founding of the own faction).
void CloseGovernorScreen();

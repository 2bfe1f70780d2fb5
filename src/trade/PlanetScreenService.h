// The planet screen as the rules reach it. A plain service header: the form lives in
// trade/Screen_Planet.h.
#pragma once

bool PlanetScreenVisible();
// Shows the planet screen modally until the visit ends.
void ShowPlanetScreen();
// Fills the planet screen for SelectedLocation of SelectedSystem.
void RefreshPlanetScreen();
// Ends the visit on the planet from outside the screen (retirement, a story): opens the screen's
// close lock and closes it; nothing when it is not shown.
void ClosePlanetScreen();
// After a fight shown over it: the planet screen, when it is up, goes back in front of the travel
// screen.
void BringPlanetScreenToFront();

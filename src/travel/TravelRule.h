// What the travel screen's clicks on a place of the system do: a click selects it, a double click
// then flies there, or acts on it when the ship is already there.
#pragma once

#include <cstdint>

// Plays the button sound, makes `selection` (a location above 0, a hidden location slot below 0)
// SelectedLocation and redraws the ship's system for it.
void SelectTravelTarget(int32_t selection);

// With SelectedLocation elsewhere than the ship, a flight there; at the ship's own place, landing,
// jumping or entering (a location) or exploring (a hidden location); nothing without a selection.
void FollowTravelRule();

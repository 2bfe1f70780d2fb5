// The galaxy map and its prices window as the other screens reach them (no rule does). The forms
// live in trade/Screen_GalaxyMap2.h and trade/Screen_GalaxyTradeScreenMoveable.h.
#pragma once

#include <cstdint>

// The travel screen's galaxy-map icon and the mission board: the map opens, or is redrawn, on the
// ship's own system, which becomes the selected one.
void OpenGalaxyMap();
// Full redraw of the map from the game state, then the system window and the prices.
void DrawGalaxyMap();
// Takes the selection colour off one system.
void UnmarkGalaxySystem(int32_t system);
// Shows one system as selected, then refills the system window and the prices.
void MarkGalaxySystem(int32_t system);

// Fills the prices window for its listed system and sets the map's price labels of the selected good.
void RefreshGalaxyPrices();
bool GalaxyPricesWindowVisible();
// The system the prices window lists; 0 until the map first opens.
int32_t GalaxyPricesListedSystem();

// Fills the galaxy system window for SelectedSystem, and the info window when that one is open alone.
void ShowSystemInfo();

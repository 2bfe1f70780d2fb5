// Creates the trade subsystem's screens at start-up.
#pragma once

// The movable windows: mission status, info, galaxy system and trade; later calls change nothing.
void CreateTradeScreens();

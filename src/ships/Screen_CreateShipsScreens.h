// Creates the ships subsystem's screens at start-up.
#pragma once

// The campaign screen and the own faction's fleet command; later calls change nothing.
void CreateShipsScreens();

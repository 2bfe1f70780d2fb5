// The ship data sheet as the other screens open it. A plain service header: the form lives in
// crew/Screen_ShipDataSheet.h.
#pragma once

// Fills the sheet for the player's ship, plays the window sound and shows it modally (the travel
// screen's ship picture, the fleet battle and the combat screen's own ship).
void ShowPlayerShipSheet();
// The same for the enemy ship of the running combat.
void ShowEnemyShipSheet();

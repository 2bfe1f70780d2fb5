// The shipyard and the equipment dealer as the planet screen and the ship data sheet open them (no
// rule does). The forms live in ships/Screen_ShipPurchase.h and ships/Screen_ShipEquipment.h.
#pragma once

// Opens the shipyard modally with the offers of the ruling faction of the ship's location, the
// first slot selected. The caller has played the button sound and checked that the player may
// trade here.
void ShowShipyard();
// Opens the equipment screen modally on the guns. For buying, "Upgrade" is enabled (the caller has
// played the button sound and checked that the player may trade here); with `viewOnly` it is
// disabled, so nothing can be bought.
void ShowEquipmentDealer(bool viewOnly);

// The labels of the mode for the visually impaired on each screen, after the mode changed.
void UpdateShipPurchaseBlindLabels();
void UpdateEquipmentBlindLabels();

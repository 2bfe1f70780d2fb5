// Buying a ship: which ship types a yard offers, what the player pays after the trade-in of the
// old ship, why a yard refuses a sale, and the change of ship itself.
#pragma once

#include <array>
#include <cstdint>

// The yard's grid: four rows (fighters, corvettes, destroyers, the largest) of three slots.
inline constexpr int32_t ShipyardSlots = 12;
inline constexpr int32_t ShipyardColumns = 3;
using ShipyardOffers = std::array<int32_t, ShipyardSlots>;  // ship types, 0 an empty slot

// The faction whose ships the yard sells: the owner of the ship's location, or for the player's
// own faction the faction whose ships it uses.
int32_t ShipyardFaction();
// The offers of that faction; an own faction that uses its own ships sells those of faction 2.
// Any other faction sells nothing.
ShipyardOffers GetShipyardOffers(int32_t faction);

// What the player pays for the ship type after the trade-in; never below 0.
int32_t ShipPurchaseBalance(int32_t shipType);

enum class ShipPurchaseRefusal {
    None,
    NoShip,          // an empty slot
    AlreadyOwned,    // the player flies this type already
    NotEnoughMoney,
};
ShipPurchaseRefusal CheckShipPurchase(int32_t shipType);

// Trades the old ship in for a new ship of the type built by the faction's yard: the credits
// change by the price less the trade-in (a trade-in above the price is paid out), the new ship
// has full shields, the standard equipment and the capacity of its plain cargo bay, and every
// mission board is drawn anew for its size. Cargo, crew and the accepted mission stay.
void TradeInShip(int32_t shipType, int32_t faction);
// Fills the crew (crewmen, officers and pirates) up to the class minimum with crewmen; returns
// how many joined. A crew above the class maximum stays.
int32_t TopUpCrew();

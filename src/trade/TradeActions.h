// Buying and selling at the market of the location where the player's ship is: the four actions of
// the trade window with every refusal, the hidden storage on asteroid fields, the delivery of
// transport missions and the experience for sales. Each acts on `SelectedGood` and
// `TradeQuantity` and shows its refusals and messages itself.
//
// Money and goods never wrap: a purchase costs at most the credits the player has, and a sale that
// would carry the credits (or a market's stock) past the 32-bit range stops at its top.
#pragma once

#include <cstdint>

inline constexpr int32_t StorageCost = 50'000;
// Experience per unit sold.
inline constexpr int32_t LegalSaleFame = 20;
inline constexpr int32_t ProhibitedSaleFame = 60;
// Units traded are counted up to this figure and then held just above it.
inline constexpr int32_t CargoTradedCap = 100'000'000;

// The travel screen's refusals to open the trade window, tested at the ship's place: a criminal
// flag with the location's owner, or a war of the system's owner with the player's faction (a
// pirate hideout refuses neither). Shows the refusal and returns true when it refuses.
bool TradeWindowRefused();

// "Buy": up to `TradeQuantity` units, no more than the stock and the free cargo space.
void BuyGoods();
// "Buy all": as many units as the credits pay for (all of them from the player's own storage).
void BuyAllGoods();
// "Sell": up to `TradeQuantity` units of the selected good.
void SellGoods();
// "Sell all": every good aboard.
void SellAllGoods();

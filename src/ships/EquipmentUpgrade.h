// Buying equipment: what each item of a category is called and costs on the player's ship, what an
// upgrade costs with the installed item taken back at half its price, why a dealer refuses it, and
// the fitting itself.
#pragma once

#include <cstdint>
#include <string>

// The item of the category fitted to the player's ship; 0 for a category outside 1..6.
int32_t InstalledItem(int32_t category);

// The category's lookups for an item on a ship class; "" and 0 for a category outside 1..6.
std::string EquipmentItemName(int32_t category, int32_t shipClass, int32_t item);
std::string EquipmentItemPicture(int32_t category, int32_t shipClass, int32_t item);
std::string EquipmentItemDescription(int32_t category, int32_t shipClass, int32_t item);
int32_t EquipmentItemPrice(int32_t category, int32_t shipClass, int32_t item);
// The item's picture file as the dealer shows it, or greyed as a refused upgrade shows it.
std::string EquipmentItemFace(int32_t category, int32_t shipClass, int32_t item, bool greyed);

// The price of the item on the player's ship less half the installed item's price (truncated);
// a credit larger than the price is not paid out, so the cost is never below 0.
int32_t UpgradeCost(int32_t category, int32_t item);

enum class UpgradeRefusal {
    None,
    AlreadyInstalled,  // even when it would cost nothing
    NotEnoughMoney,
    CargoAboard,       // the cargo system is changed only with an empty hold
};
UpgradeRefusal CheckUpgrade(int32_t category, int32_t item);

// Pays the cost and fits the item; a cargo upgrade also sets the ship's capacity. The caller has
// checked the upgrade.
void InstallUpgrade(int32_t category, int32_t item);

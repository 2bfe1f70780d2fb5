/*
 * Prices an equipment item against the one already fitted to the player's ship, decides whether
 * the swap may go ahead, and carries it out. A category number picks a row of lookup functions,
 * and every name, picture, description and price goes through that row. CheckUpgrade has to come
 * before InstallUpgrade, because the latter charges the cost without looking at the credits or the
 * hold.
 */
#include "ships/EquipmentUpgrade.h"

#include "ships/EquipmentOffers.h"
#include "state/GameData_Equipment.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

// All four functions take the ship class first and the item second. Both are int32_t, so swapped
// arguments would compile and look up the wrong entry.
struct CategoryLookups {
    std::string (*name)(int32_t, int32_t);
    std::string (*picture)(int32_t, int32_t);
    std::string (*description)(int32_t, int32_t);
    int32_t (*price)(int32_t, int32_t);
};

// [category - 1]
constexpr CategoryLookups Lookups[EquipmentCategory::Last] = {
    {GetGunName, GetGunPicture, GetGunDescription, GetGunPrice},
    {GetMissileName, GetMissilePicture, GetMissileDescription, GetMissilePrice},
    {GetEngineName, GetEnginePicture, GetEngineDescription, GetEnginePrice},
    {GetCargoUpgradeName, GetCargoUpgradePicture, GetCargoUpgradeDescription, GetCargoUpgradePrice},
    {GetTargetingComputerName, GetTargetingComputerPicture, GetTargetingComputerDescription,
     GetTargetingComputerPrice},
    {GetEcmName, GetEcmPicture, GetEcmDescription, GetEcmPrice},
};

// Turns the 1-based category into a row, so category 1 is row 0. The null for a category out of
// range is what the callers turn into "" or 0.
const CategoryLookups* LookupsOf(int32_t category)
{
    if (category < EquipmentCategory::First || category > EquipmentCategory::Last) return nullptr;
    return &Lookups[category - 1];
}

int32_t PlayerShipClass()
{
    return PlayerShip[Ship::ShipClass];
}

} // namespace

int32_t InstalledItem(int32_t category)
{
    const int32_t field = EquipmentField(category);
    return field == 0 ? 0 : PlayerShip[field];
}

std::string EquipmentItemName(int32_t category, int32_t shipClass, int32_t item)
{
    const CategoryLookups* lookups = LookupsOf(category);
    return lookups ? lookups->name(shipClass, item) : "";
}

std::string EquipmentItemPicture(int32_t category, int32_t shipClass, int32_t item)
{
    const CategoryLookups* lookups = LookupsOf(category);
    return lookups ? lookups->picture(shipClass, item) : "";
}

std::string EquipmentItemDescription(int32_t category, int32_t shipClass, int32_t item)
{
    const CategoryLookups* lookups = LookupsOf(category);
    return lookups ? lookups->description(shipClass, item) : "";
}

std::string EquipmentItemFace(int32_t category, int32_t shipClass, int32_t item, bool greyed)
{
    const std::string stem = EquipmentItemPicture(category, shipClass, item);
    // An empty stem is handed back as it is; with the extension added it would look like a file
    // name and a missing picture could no longer be told by empty().
    return stem.empty() ? stem : stem + (greyed ? "_g.jpg" : ".jpg");
}

int32_t EquipmentItemPrice(int32_t category, int32_t shipClass, int32_t item)
{
    const CategoryLookups* lookups = LookupsOf(category);
    return lookups ? lookups->price(shipClass, item) : 0;
}

int32_t UpgradeCost(int32_t category, int32_t item)
{
    const int32_t price = EquipmentItemPrice(category, PlayerShipClass(), item);
    const int32_t credit = EquipmentItemPrice(category, PlayerShipClass(), InstalledItem(category)) / 2;
    // With a new item at 1000 and an installed one at 601 the credit is 300 and the cost 700. With
    // an installed one at 2500 the credit of 1250 exceeds the price and the cost is 0.
    return std::max(0, price - credit);
}

UpgradeRefusal CheckUpgrade(int32_t category, int32_t item)
{
    // Tested first, because half the item's own price would otherwise be asked for it and a poor
    // captain would hear about money instead.
    if (item == InstalledItem(category)) return UpgradeRefusal::AlreadyInstalled;
    if (Player[PlayerF::Credits] < UpgradeCost(category, item)) return UpgradeRefusal::NotEnoughMoney;
    if (category == EquipmentCategory::CargoUpgrade && UsedCargoSpace() > 0) return UpgradeRefusal::CargoAboard;
    return UpgradeRefusal::None;
}

void InstallUpgrade(int32_t category, int32_t item)
{
    const int32_t field = EquipmentField(category);
    if (field == 0) return;
    // The cost has to be taken before the field is overwritten. Afterwards InstalledItem would
    // return the new item, and the credit would be half of its own price.
    Player[PlayerF::Credits] -= UpgradeCost(category, item);
    PlayerShip[field] = item;
    if (category == EquipmentCategory::CargoUpgrade)
        PlayerShip[Ship::CargoCapacity] = GetCargoCapacity(PlayerShipClass(), item);
}

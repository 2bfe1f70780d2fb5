#include "ships/EquipmentOffers.h"

#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

namespace {

constexpr int32_t SizeClasses = 5;
constexpr int32_t No = NoUpgradeOption;
// Stands for the hyperspace engine, offered only under the Dedivez.
constexpr int32_t HyperspaceIfDedivez = -2;

// [category - 1][size class - 1]
constexpr UpgradeOptions OfferTable[EquipmentCategory::Last][SizeClasses] = {
    {{{0, 1, 2, 3, 9}}, {{0, 1, 6, 3, 9}}, {{0, 1, 6, 7, 9}}, {{0, 7, 6, 5, 9}}, {{7, 8, 6, 4, 9}}},
    {{{0, 1, 2, 3, No}}, {{4, 2, 3, 5, No}}, {{5, 6, 7, 8, No}}, {{5, 8, 7, 9, No}}, {{5, 8, 9, 10, No}}},
    {{{0, 1, 2, 3, No}},
     {{0, 1, 2, 4, HyperspaceIfDedivez}},
     {{0, 1, 5, 4, HyperspaceIfDedivez}},
     {{0, 1, 5, 4, HyperspaceIfDedivez}},
     {{0, 1, 5, 6, HyperspaceIfDedivez}}},
    {{{0, 1, 2, 3, No}}, {{0, 1, 2, 3, No}}, {{0, 4, 5, 3, No}}, {{0, 4, 5, 3, No}}, {{0, 4, 5, 3, No}}},
    {{{0, 1, 2, 3, 5}}, {{0, 2, 3, 4, 5}}, {{0, 2, 3, 4, 5}}, {{0, 2, 3, 4, 5}}, {{0, 2, 4, 6, 5}}},
    {{{0, 1, 2, 3, No}}, {{0, 1, 2, 3, No}}, {{0, 1, 4, 3, No}}, {{0, 1, 4, 3, No}}, {{0, 1, 4, 5, No}}},
};

constexpr int32_t CategoryFields[EquipmentCategory::Last] = {
    Ship::GunType, Ship::MissileType, Ship::EngineType, Ship::CargoUpgrade, Ship::TargetingComputer, Ship::EcmType,
};

// The system of the ship is ruled by the Dedivez, or by the player's own faction on their side.
bool DedivezRuleHere()
{
    const int32_t system = PlayerShip[Ship::System];
    if (system < 0 || system >= SystemSlots) return false;
    const int32_t owner = StarSystems[system][Sys::Owner];
    return owner == Fac::Dedivez || (owner == Fac::OwnFaction && Factions[Fac::OwnFaction][Fac::OwnSide] == Fac::Dedivez);
}

} // namespace

UpgradeOptions GetUpgradeOptions(int32_t category)
{
    return GetUpgradeOptionsForSize(category, GetShipSizeClass(PlayerShip[Ship::ShipClass]), DedivezRuleHere());
}

UpgradeOptions GetUpgradeOptionsForSize(int32_t category, int32_t sizeClass, bool dedivezRule)
{
    if (category < EquipmentCategory::First || category > EquipmentCategory::Last || sizeClass < 1 ||
        sizeClass > SizeClasses)
        return {0, 1, 2, 3, No};
    UpgradeOptions options = OfferTable[category - 1][sizeClass - 1];
    for (int32_t& item : options)
        if (item == HyperspaceIfDedivez) item = dedivezRule ? Engines::Hyperspace : No;
    return options;
}

int32_t EquipmentField(int32_t category)
{
    if (category < EquipmentCategory::First || category > EquipmentCategory::Last) return 0;
    return CategoryFields[category - 1];
}

void FitStandardEquipment()
{
    for (int32_t category = EquipmentCategory::First; category <= EquipmentCategory::Last; ++category)
        PlayerShip[EquipmentField(category)] = GetUpgradeOptions(category)[0];
}

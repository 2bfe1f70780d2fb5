/*
 * Works out what a shipyard sells and on what terms, and carries the trade out on the player's
 * records. ShipyardFaction gives the seller from the ship's position, and GetShipyardOffers turns
 * it into twelve slots. CheckShipPurchase has to pass before TradeInShip, which tests nothing
 * itself, and TopUpCrew comes after it because it reads the new ship's class.
 */
#include "ships/ShipPurchase.h"

#include "ships/EquipmentOffers.h"
#include "simulation/MissionOffers.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

constexpr int32_t YardFactions = 4;
constexpr int32_t FactionOfOwnShips = 2;  // the own faction that flies its own ships sells these

// [faction - 1], slots 1..12
constexpr ShipyardOffers OfferTable[YardFactions] = {
    {21, 3, 5, 6, 7, 0, 9, 11, 0, 27, 14, 0},
    {1, 2, 5, 6, 20, 0, 9, 11, 0, 13, 14, 15},
    {1, 2, 5, 6, 8, 0, 9, 11, 0, 13, 14, 15},
    {2, 4, 0, 8, 0, 0, 13, 22, 0, 18, 25, 20},
};

// The equipment fields a new ship starts with empty, before its standard fitting.
constexpr int32_t ClearedFields[] = {
    Ship::ClearedWithEquipment, Ship::MissileType, Ship::GunType,    Ship::EcmType,
    Ship::TargetingComputer,    Ship::EngineType,  Ship::CargoUpgrade,
};

} // namespace

// An invalid position gives 0, for which GetShipyardOffers returns empty slots. At a location
// owned by the own faction the result is the faction held in OwnSide, not the owner.
int32_t ShipyardFaction()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    if (system < 0 || system >= SystemSlots || location < 0 || location >= LocationSlots) return 0;
    const int32_t owner = Locations[system][location][Loc::Owner];
    return owner == Fac::OwnFaction ? Factions[Fac::OwnFaction][Fac::OwnSide] : owner;
}

ShipyardOffers GetShipyardOffers(int32_t faction)
{
    // The own faction is served from the row of faction 2, OfferTable[1].
    if (faction == Fac::OwnFaction) faction = FactionOfOwnShips;
    if (faction < 1 || faction > YardFactions) return {};
    return OfferTable[faction - 1];
}

int32_t ShipPurchaseBalance(int32_t shipType)
{
    return std::max(0, GetShipClassValue(shipType, ShipAttr::Price) - GetShipTradeInValue());
}

ShipPurchaseRefusal CheckShipPurchase(int32_t shipType)
{
    if (shipType <= NoShipClass) return ShipPurchaseRefusal::NoShip;
    if (shipType == PlayerShip[Ship::ShipClass]) return ShipPurchaseRefusal::AlreadyOwned;
    // Left unclamped and in 64 bits: a price of 1000 against a trade-in of 1400 gives -400, which
    // credits of 0 cover.
    const int64_t due = int64_t(GetShipClassValue(shipType, ShipAttr::Price)) - GetShipTradeInValue();
    if (due > Player[PlayerF::Credits]) return ShipPurchaseRefusal::NotEnoughMoney;
    return ShipPurchaseRefusal::None;
}

void TradeInShip(int32_t shipType, int32_t faction)
{
    // A trade-in above the price is paid out; a damaged save's fortune near the limit stays there.
    Player[PlayerF::Credits] =
        SatSub(Player[PlayerF::Credits], GetShipClassValue(shipType, ShipAttr::Price) - GetShipTradeInValue());
    // From here on the record describes the new ship, so the trade-in value had to be taken
    // before.
    PlayerShip[Ship::ShipClass] = shipType;
    PlayerShip[Ship::Faction] = faction;
    PlayerShip[Ship::ShipyardFaction] = faction;
    PlayerShip[Ship::Shields] = GetShipClassValue(shipType, ShipAttr::MaxShields);
    for (const int32_t field : ClearedFields) PlayerShip[field] = 0;
    // The 0 matches the CargoUpgrade field just cleared.
    PlayerShip[Ship::CargoCapacity] = GetCargoCapacity(shipType, 0);
    FitStandardEquipment();
    // Missions are drawn by the size of the player's ship: every offer goes, one draw per slot.
    for (int32_t system = 1; system <= LastSystem; ++system)
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
            MissionBoards[system][slot][Mission::Present] = 0;
            GenerateMissionOffers();
        }
}

int32_t TopUpCrew()
{
    const int32_t minimum = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MinCrew);
    // Officers and pirates count towards the minimum, but only Crewmen is raised: a minimum of 10
    // with 4 + 2 + 1 aboard adds 3. The 64-bit sum can't overflow.
    const int64_t crew = int64_t(PlayerShip[Ship::Crewmen]) + PlayerShip[Ship::Officers] + PlayerShip[Ship::Pirates];
    if (crew >= minimum) return 0;
    const int32_t joined = Clamp32(minimum - crew);
    PlayerShip[Ship::Crewmen] = SatAdd(PlayerShip[Ship::Crewmen], joined);
    return joined;
}

#include "combat/FleetBattle.h"

#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

uint8_t FleetBattleWon = 0;

namespace {

constexpr int32_t FirstFleetRow = 1;
constexpr int32_t LastFleetRow = 10;
constexpr int32_t FlagshipRole = 0;

// A captain of the own faction flies the ships of the faction it takes sides with.
int32_t OwnSideFaction()
{
    const int32_t faction = Player[PlayerF::Faction];
    return faction == Fac::OwnFaction ? Factions[Fac::OwnFaction][Fac::OwnSide] : faction;
}

void ClearFleet(TDataRow* fleet)
{
    for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row)
        for (int field = 1; field <= LastDataField; ++field) fleet[row][field] = 0;
}

} // namespace

void StartFleetBattle(int32_t, int32_t, int32_t, int32_t)
{
    ClearFleet(PlayerFleet);
    ClearFleet(EnemyFleet);
    FleetBattleWon = 0;
    PlayerShip[Ship::EmergencyRechargeUsed] = 0;

    TDataRow& flagship = PlayerFleet[FirstFleetRow];
    flagship[FleetShip::Present] = 1;
    flagship[FleetShip::Faction] = OwnSideFaction();
    flagship[FleetShip::ShipClass] = PlayerShip[Ship::ShipClass];
    flagship[FleetShip::Shields] = PlayerShip[Ship::Shields];
    flagship[FleetShip::Role] = FlagshipRole;
}

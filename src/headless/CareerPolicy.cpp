#include "headless/CareerPolicy.h"

#include "simulation/Markets.h"
#include "simulation/MissionKinds.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/MissionBoard.h"
#include "trade/TradeActions.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace {

constexpr int32_t SmallestJumpingSizeClass = 2;

int32_t Here() { return PlayerShip[Ship::System]; }
int32_t At() { return PlayerShip[Ship::Location]; }

bool ValidPlace(int32_t system, int32_t location)
{
    return system >= 1 && system <= LastSystem && location >= 1 && location <= LastLocation;
}

bool IsWormhole(int32_t system, int32_t location)
{
    const TDataRow& place = Locations[system][location];
    return place[Loc::Exists] > 0 && place[Loc::Kind] == Loc::KindWormhole;
}

bool AtWar(int32_t faction, int32_t other)
{
    return faction != other && faction >= 1 && faction <= LastFaction && other >= 0 && other <= LastFaction &&
           Factions[faction][Fac::AtWar(other)] > 0;
}

bool CanJump() { return GetShipSizeClass(PlayerShip[Ship::ShipClass]) >= SmallestJumpingSizeClass; }

bool TransportMissionActive()
{
    const int32_t kind = ActiveMission[Mission::Kind];
    return ActiveMission[Mission::Present] > 0 &&
           (kind == MissionKind::Transport || kind == MissionKind::Supply || kind == MissionKind::CombatTransport);
}

// A transport goes in as many trips as the hold needs: any load aboard is on its way.
bool MissionGoodsAboard()
{
    return TransportMissionActive() && PlayerCargo[ActiveMission[Mission::Good]] > 0;
}

// The systems one jump away, or none for a ship without jump engines.
std::vector<int32_t> NeighbourSystems()
{
    std::vector<int32_t> systems;
    if (!CanJump()) return systems;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsWormhole(Here(), l)) systems.push_back(Locations[Here()][l][Loc::Destination]);
    return systems;
}

void Sell(int32_t good, int32_t units)
{
    SelectedGood = good;
    TradeQuantity = units;
    SellGoods();
}

// Units of `good` the ship can buy here: the stock, the free hold and the credits allow them.
int32_t AffordableUnits(int32_t good)
{
    const int32_t price = LocationPrices[Here()][At()][good];
    if (price <= 0) return 0;
    return std::min({LocationStock[Here()][At()][good], FreeCargoSpace(), Player[PlayerF::Credits] / price});
}

void Buy(int32_t good, int32_t units)
{
    if (units <= 0) return;
    SelectedGood = good;
    TradeQuantity = units;
    BuyGoods();
}

struct TradeRun {
    CareerDestination sale;
    int32_t good = 0;
    int32_t units = 0;
    int64_t profit = 0;
};

// The legal good with the largest profit from here to that market.
void ConsiderMarket(int32_t system, int32_t location, TradeRun& best)
{
    if (!TradeWelcome(system, location) || (system == Here() && location == At())) return;
    for (int32_t good = FirstTradeGood; good <= LastLegalGood; ++good) {
        const int32_t units = AffordableUnits(good);
        const int64_t margin = int64_t{LocationPrices[system][location][good]} - LocationPrices[Here()][At()][good];
        const int64_t profit = margin * units;
        if (units > 0 && margin > 0 && profit > best.profit) best = {{location, system}, good, units, profit};
    }
}

} // namespace

bool TradeWelcome(int32_t system, int32_t location)
{
    if (!ValidPlace(system, location) || !IsPlanetMarket(system, location)) return false;
    const int32_t owner = Locations[system][location][Loc::Owner];
    const int32_t faction = Player[PlayerF::Faction];
    if (owner >= 0 && owner <= LastFaction && Factions[owner][Fac::CriminalFlag] > 0) return false;
    return !AtWar(faction, owner) && !AtWar(faction, StarSystems[system][Sys::Owner]);
}

int32_t WormholeToward(int32_t system)
{
    if (!CanJump() || system < 1 || system > LastSystem || system == Here()) return 0;
    // Breadth first over the wormholes, remembering the first wormhole of each way.
    std::array<int32_t, SystemSlots> firstStep{};
    std::deque<int32_t> open;
    for (int32_t l = 1; l <= LastLocation; ++l) {
        if (!IsWormhole(Here(), l)) continue;
        const int32_t next = Locations[Here()][l][Loc::Destination];
        if (next < 1 || next > LastSystem || firstStep[size_t(next)] != 0 || next == Here()) continue;
        firstStep[size_t(next)] = l;
        open.push_back(next);
    }
    while (!open.empty()) {
        const int32_t from = open.front();
        open.pop_front();
        if (from == system) return firstStep[size_t(from)];
        for (int32_t l = 1; l <= LastLocation; ++l) {
            if (!IsWormhole(from, l)) continue;
            const int32_t next = Locations[from][l][Loc::Destination];
            if (next < 1 || next > LastSystem || firstStep[size_t(next)] != 0 || next == Here()) continue;
            firstStep[size_t(next)] = firstStep[size_t(from)];
            open.push_back(next);
        }
    }
    return 0;
}

void SellCargo()
{
    const bool missionTarget = TransportMissionActive() && ActiveMission[Mission::TargetSystem] == Here() &&
                               ActiveMission[Mission::TargetLocation] == At();
    if (missionTarget) {
        SellAllGoods();
        return;
    }
    for (int32_t good = FirstTradeGood; good <= LastTradeGood; ++good) {
        if (PlayerCargo[good] <= 0 || (TransportMissionActive() && good == ActiveMission[Mission::Good])) continue;
        Sell(good, PlayerCargo[good]);
    }
}

CareerDestination BuyCargo()
{
    if (TransportMissionActive() && ActiveMission[Mission::TargetSystem] == Here() &&
        ActiveMission[Mission::TargetLocation] != At()) {
        const int32_t good = ActiveMission[Mission::Good];
        Buy(good, std::min(AffordableUnits(good), ActiveMission[Mission::Quantity] - PlayerCargo[good]));
    }
    if (MissionGoodsAboard()) return {ActiveMission[Mission::TargetLocation], ActiveMission[Mission::TargetSystem]};
    TradeRun best;
    for (int32_t l = 1; l <= LastLocation; ++l) ConsiderMarket(Here(), l, best);
    for (const int32_t system : NeighbourSystems())
        for (int32_t l = 1; l <= LastLocation; ++l) ConsiderMarket(system, l, best);
    if (best.good == 0) return {};
    Buy(best.good, best.units);
    return best.sale;
}

bool TakeTransportMission()
{
    const int32_t system = Here();
    if (ActiveMission[Mission::Present] > 0 || TutorialActive != 0 || MissionUplinkJammed(system)) return false;
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
        const TDataRow& offer = MissionBoards[system][slot];
        if (offer[Mission::Present] <= 0 || offer[Mission::Kind] != MissionKind::Transport) continue;
        const int32_t good = offer[Mission::Good];
        if (offer[Mission::TargetSystem] != system || !TradeWelcome(system, offer[Mission::TargetLocation]) ||
            offer[Mission::TargetLocation] == At() || good < FirstTradeGood || good > LastLegalGood ||
            AffordableUnits(good) < std::min(offer[Mission::Quantity], FreeCargoSpace()) || FreeCargoSpace() <= 0)
            continue;
        AcceptMissionOffer(system, slot);
        RemoveMissionOffer(system, slot);
        return true;
    }
    return false;
}

CareerDestination NextStop(const CareerDestination& planned)
{
    CareerDestination goal = planned;
    if (goal.location == 0 && MissionGoodsAboard())
        goal = {ActiveMission[Mission::TargetLocation], ActiveMission[Mission::TargetSystem]};
    if (goal.location == 0) {
        // The nearest other market of the system by its number, then the next system.
        for (int32_t step = 1; step < LastLocation && goal.location == 0; ++step) {
            const int32_t l = (At() - 1 + step) % LastLocation + 1;
            if (TradeWelcome(Here(), l)) goal = {l, Here()};
        }
        const std::vector<int32_t> neighbours = NeighbourSystems();
        if (goal.location == 0 && !neighbours.empty()) goal = {0, neighbours.front()};
        // A fighter alone with its market flies out and back: the days still pass.
        for (int32_t l = 1; l <= LastLocation && goal.system == 0; ++l)
            if (l != At() && Locations[Here()][l][Loc::Exists] > 0) goal = {l, Here()};
    }
    if (goal.system != Here() && goal.system != 0) return {WormholeToward(goal.system), goal.system};
    return goal;
}

bool TimeToRetire()
{
    return GetPlayerAge() >= RetirementAge || Player[PlayerF::Credits] >= RetirementWealth;
}

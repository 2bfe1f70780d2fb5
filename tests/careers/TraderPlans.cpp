#include "careers/TraderPlans.h"

#include "platform/ScriptedEventSource.h"
#include "simulation/MissionKinds.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {

// A good is worth carrying when the market over there pays this many percent more.
constexpr int32_t SmallestMarginPercent = 8;
// How far a trade run goes to sell.
constexpr int32_t TradeRunJumps = 2;

bool IsWormhole(int32_t system, int32_t location)
{
    const TDataRow& place = Locations[system][location];
    return place[Loc::Exists] > 0 && place[Loc::Kind] == Loc::KindWormhole;
}

// A safe system whose neighbours are all safe too: far from the front.
bool InteriorSystem(int32_t system)
{
    const std::vector<int32_t> next = Neighbours(system);
    return SafeSystem(system) && std::all_of(next.begin(), next.end(), SafeSystem);
}

TradePlan PlanTrade(int32_t here, int32_t at, int32_t there)
{
    TradePlan plan{{here, at}, there, {}, 0};
    std::vector<std::pair<int32_t, int32_t>> margins;  // percent, good
    for (int32_t g = 1; g <= LastLegalGood; ++g) {
        const int32_t price = LocationPrices[here][at][g];
        if (price <= 0 || LocationStock[here][at][g] <= 0) continue;
        const int32_t percent = (KnownPrices[there][g] - price) * 100 / price;
        if (percent >= SmallestMarginPercent) margins.emplace_back(percent, g);
    }
    std::sort(margins.rbegin(), margins.rend());
    int32_t space = FreeCargoSpace();
    int32_t credits = Player[PlayerF::Credits];
    for (const auto& [percent, good] : margins) {
        const int32_t price = LocationPrices[here][at][good];
        const int32_t units = std::min({LocationStock[here][at][good], space, credits / price});
        if (units <= 0) continue;
        plan.goods.push_back(good);
        plan.expectedGain += units * (KnownPrices[there][good] - price);
        space -= units;
        credits -= units * price;
    }
    return plan;
}

// The number of jumps between two systems (0 for the same), or -1 when there is no way.
int32_t Jumps(int32_t from, int32_t to)
{
    int32_t jumps = 0;
    for (int32_t at = from; at != to; ++jumps) {
        const int32_t next = NextSystemTowards(at, to);
        if (next == at) return -1;
        at = next;
    }
    return jumps;
}

} // namespace

void Require(bool condition, const std::string& why)
{
    if (!condition) throw ScriptError(why);
}

bool IsTradingPlanet(int32_t system, int32_t location)
{
    const TDataRow& place = Locations[system][location];
    return place[Loc::Exists] > 0 && place[Loc::Kind] >= 1 && place[Loc::AsteroidField] == 0 &&
           place[Loc::Destination] != 1;
}

bool OwnSystem(int32_t system)
{
    return StarSystems[system][Sys::Owner] == Player[PlayerF::Faction];
}

int32_t WormholeTo(int32_t system, int32_t next)
{
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsWormhole(system, l) && Locations[system][l][Loc::Destination] == next) return l;
    return 0;
}

std::vector<int32_t> Neighbours(int32_t system)
{
    std::vector<int32_t> next;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsWormhole(system, l)) next.push_back(Locations[system][l][Loc::Destination]);
    return next;
}

// Besieged systems are the ones the war may take while the ship is on its way.
bool SafeSystem(int32_t system)
{
    return OwnSystem(system) && StarSystems[system][Sys::Sieged] == 0;
}

int32_t NextSystemTowards(int32_t from, int32_t to)
{
    std::vector<int32_t> nextStep(SystemSlots, 0);
    std::deque<int32_t> open{to};
    nextStep[to] = to;
    // Searched from the goal, so each system learns its next step towards it.
    while (!open.empty()) {
        const int32_t s = open.front();
        open.pop_front();
        if (s == from) return nextStep[s];
        for (int32_t n = 1; n <= LastSystem; ++n)
            if (nextStep[n] == 0 && WormholeTo(n, s) != 0) {
                nextStep[n] = s;
                open.push_back(n);
            }
    }
    return from;
}

int32_t CargoValueAt(int32_t system, int32_t location)
{
    int32_t value = 0;
    for (int32_t g = 1; g <= LastTradeGood; ++g) value += PlayerCargo[g] * LocationPrices[system][location][g];
    return value;
}

// As the travel screen's price labels show it on arrival.
int32_t BestMarketFor(int32_t system)
{
    int32_t best = 0;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsTradingPlanet(system, l) && (best == 0 || CargoValueAt(system, l) > CargoValueAt(system, best))) best = l;
    return best;
}

TradePlan PlanTradeRun()
{
    const int32_t here = PlayerShip[Ship::System];
    TradePlan best;
    for (int32_t at = 1; at <= LastLocation; ++at) {
        if (!IsTradingPlanet(here, at)) continue;
        for (int32_t there = 1; there <= LastSystem; ++there) {
            const int32_t jumps = Jumps(here, there);
            if (jumps < 1 || jumps > TradeRunJumps || !SafeSystem(there)) continue;
            TradePlan plan = PlanTrade(here, at, there);
            // Each jump more has to pay for its days.
            plan.expectedGain /= jumps;
            if (plan.expectedGain > best.expectedGain) best = plan;
        }
    }
    if (best.sellIn != 0) return best;
    // Nothing pays from here: the trader moves on empty to the nearest safe system.
    best.buyAt = {here, PlayerShip[Ship::Location]};
    int32_t nearest = 0;
    for (int32_t there = 1; there <= LastSystem; ++there) {
        const int32_t jumps = Jumps(here, there);
        if (jumps >= 1 && SafeSystem(there) && BestMarketFor(there) != 0 && (nearest == 0 || jumps < nearest)) {
            nearest = jumps;
            best.sellIn = there;
        }
    }
    return best;
}

int32_t ChooseSupplyOffer()
{
    const int32_t here = PlayerShip[Ship::System];
    int32_t best = 0;
    int64_t bestCost = 0;
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
        const TDataRow& offer = MissionBoards[here][slot];
        const int32_t target = offer[Mission::TargetSystem];
        if (offer[Mission::Present] <= 0 || offer[Mission::Kind] != MissionKind::Supply || !InteriorSystem(target)) continue;
        if (target != here && NextSystemTowards(here, target) == here) continue;
        // A good the system's markets hold half the order of is bought in a few loads, as they restock.
        int64_t stock = 0;
        for (int32_t l = 1; l <= LastLocation; ++l)
            if (IsTradingPlanet(here, l)) stock += LocationStock[here][l][offer[Mission::Good]];
        if (2 * stock < offer[Mission::Quantity]) continue;
        const int64_t cost = int64_t(offer[Mission::Quantity]) * KnownPrices[here][offer[Mission::Good]];
        if (best == 0 || cost < bestCost) {
            best = slot;
            bestCost = cost;
        }
    }
    return best;
}

bool SupplyMissionActive()
{
    return ActiveMission[Mission::Present] > 0 && ActiveMission[Mission::Kind] == MissionKind::Supply;
}

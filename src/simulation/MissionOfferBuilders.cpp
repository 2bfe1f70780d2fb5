#include "simulation/MissionOfferBuilders.h"

#include "simulation/Encounters.h"
#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "simulation/MissionOffers.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <functional>
#include <vector>

namespace {

using namespace MissionKind;
using LocationTest = std::function<bool(int32_t location)>;
using ClassTest = std::function<bool(int32_t shipClass)>;

constexpr int32_t LocationDraws = 1000;
constexpr int32_t StrikeLocationDraws = 100;
constexpr int32_t EnemyDraws = 101;
constexpr int32_t TargetDraws = 1001;
constexpr int32_t SpecialForcesAttempts = 99;
constexpr int32_t ReportForDutyAttempts = 999;
constexpr int32_t GovernorSeat = 2;          // location 2 is where a system is ruled from
constexpr int32_t AnalysisPlanets = 50;
constexpr int32_t WantedGoods = 12;          // transports ask for goods 1..12
constexpr int32_t HomeSystems[] = {0, 1, 12, 16, 13};  // of factions 1..4
constexpr int32_t CombatTransportGoods[] = {1, 2, 3, 5, 6, 12, 18, 18};
constexpr int32_t BulkyGood = 18;

// What every builder works with: the board, the slot and the player's situation.
struct Build {
    int32_t s;          // the board's system
    int32_t slot;
    TDataRow& offer;
    int32_t z;          // the player's size class
    int32_t p;          // the player's faction
    int32_t here;       // the player's current system
    OfferDraws& draws;
};

bool ValidSystem(int32_t x) { return x >= 1 && x <= LastSystem; }
int32_t Owner(int32_t x) { return x >= 0 && x < SystemSlots ? StarSystems[x][Sys::Owner] : 0; }
int32_t Attacker(int32_t x) { return x >= 0 && x < SystemSlots ? StarSystems[x][Sys::SiegeAttacker] : 0; }
bool Besieged(int32_t x) { return x >= 0 && x < SystemSlots && StarSystems[x][Sys::Sieged] > 0; }
bool SystemExists(int32_t x) { return ValidSystem(x) && StarSystems[x][Sys::Exists] > 0; }

bool LocationExists(int32_t x, int32_t l)
{
    return x >= 0 && x < SystemSlots && l >= 1 && l <= LastLocation && Locations[x][l][Loc::Exists] > 0;
}

bool IsWormhole(int32_t x, int32_t l)
{
    return LocationExists(x, l) && Locations[x][l][Loc::Kind] == Loc::KindWormhole;
}

// R(10) until the location of system x exists and passes the test (the draw never gives location 10);
// 0 when none was found. Neither test nor table changes while drawing.
int32_t DrawLocation(Build& b, int32_t x, const LocationTest& test = nullptr, int32_t draws = LocationDraws)
{
    DrawableLocations hits;
    for (int32_t l = 0; l < LocationDrawRange; ++l) hits[size_t(l)] = LocationExists(x, l) && (!test || test(l));
    return b.draws.Location(hits, draws);
}

bool IsPlanet(int32_t x, int32_t l) { return LocationExists(x, l) && Locations[x][l][Loc::Kind] > 0; }
bool IsMarketPlanet(int32_t x, int32_t l) { return IsPlanet(x, l) && Locations[x][l][Loc::Destination] != 1; }

// Whether another offer of `kind` on the board has `value` in `field`.
bool OtherOfferHas(const Build& b, int32_t kind, int field, int32_t value)
{
    for (int32_t other = 1; other <= LastMissionSlot; ++other) {
        const TDataRow& offer = MissionBoards[b.s][other];
        if (other != b.slot && offer[Mission::Present] > 0 && offer[Mission::Kind] == kind &&
            offer[field] == value)
            return true;
    }
    return false;
}

int32_t EnemySideOfSiege(const Build& b) { return Owner(b.s) == b.p ? Attacker(b.s) : Owner(b.s); }

void DrawEnemyFaction(Build& b)
{
    for (int32_t i = 0; i < EnemyDraws; ++i) {
        b.offer[Mission::EnemyFaction] = PickEncounterFaction(EncounterSituation(b.s), Owner(b.s));
        if (b.offer[Mission::EnemyFaction] != b.p && b.offer[Mission::EnemyFaction] != Owner(b.s)) return;
    }
}

// A military class that meets the kind's test; after the last draw the class stands as drawn.
void PickMilitaryClass(Build& b, int32_t situation, uint8_t bigger, const ClassTest& test)
{
    for (int32_t i = 0; i < EnemyDraws; ++i) {
        int32_t k = PickEncounterShipClass(situation, b.s, b.z, bigger, b.offer[Mission::EnemyFaction]);
        b.offer[Mission::EnemyClass] = k;
        if (GetShipClassValue(k, ShipAttr::Role) == MilitaryRole && test(k)) return;
    }
}

// The first wormhole of the board's system leading to a system of `owner` that is not where the
// player is; else the last one found; 0 for none.
int32_t ScanWormholes(const Build& b, int32_t owner)
{
    int32_t t = 0;
    for (int32_t l = 1; l <= LastLocation; ++l) {
        if (!IsWormhole(b.s, l)) continue;
        int32_t destination = Locations[b.s][l][Loc::Destination];
        if (Owner(destination) != owner) continue;
        t = destination;
        if (t != b.here) break;
    }
    return t;
}

void SetTarget(Build& b, int32_t location, int32_t system)
{
    b.offer[Mission::TargetLocation] = location;
    b.offer[Mission::TargetSystem] = system;
}

void SetNavPoint(Build& b, int field, int32_t location, int32_t system)
{
    b.offer[field] = location;
    b.offer[field + 1] = system;
}

void Succeed(Build& b)
{
    b.offer[Mission::Present] = 1;
    BriefMission(b.offer[Mission::Kind], BriefingMode::Offer, b.s, b.slot);
}

int32_t ClassPrice(int32_t shipClass) { return GetShipClassValue(shipClass, ShipAttr::Price); }

void BuildSearchAndDestroy(Build& b)
{
    int32_t l = DrawLocation(b, b.s, [&](int32_t x) {
        return !OtherOfferHas(b, SearchAndDestroy, Mission::TargetLocation, x);
    });
    if (l == 0) return;
    SetTarget(b, l, b.s);
    b.offer[Mission::EnemyClass] = 1;
    DrawEnemyFaction(b);
    uint8_t bigger = Random(100) <= 30 ? 1 : 0;
    PickMilitaryClass(b, EncounterSituation(b.s), bigger,
                      [&](int32_t k) { return GetShipSizeClass(k) >= b.z - 1; });
    int32_t enemyClass = b.offer[Mission::EnemyClass];
    if (enemyClass == 0) return;
    int32_t reward = RollMissionReward(GetShipSizeClass(enemyClass)) / 3;
    if (b.z < GetShipSizeClass(enemyClass)) {
        b.offer[Mission::Kind] = Ambush;
        reward += Random(reward / 2);
    }
    b.offer[Mission::Reward] = reward;
    Succeed(b);
}

// Patrol, Combat Patrol, Escort and Recon: three different nav points of the board's system.
void BuildNavPointPatrol(Build& b, int32_t rewardFactor, int32_t rewardDivisor)
{
    int32_t nav1 = DrawLocation(b, b.s);
    int32_t nav2 = DrawLocation(b, b.s, [&](int32_t x) { return x != nav1; });
    int32_t nav3 = DrawLocation(b, b.s, [&](int32_t x) { return x != nav1 && x != nav2; });
    if (nav1 == 0 || nav2 == 0 || nav3 == 0) return;
    SetNavPoint(b, Mission::Nav1Location, nav1, b.s);
    SetNavPoint(b, Mission::Nav2Location, nav2, b.s);
    SetNavPoint(b, Mission::Nav3Location, nav3, b.s);
    SetTarget(b, nav1, b.s);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::Reward] = RollMissionReward(rewardFactor) / rewardDivisor;
    Succeed(b);
}

void BuildTransport(Build& b)
{
    int32_t l = DrawLocation(b, b.s, [&](int32_t x) {
        return IsMarketPlanet(b.s, x) && !OtherOfferHas(b, Transport, Mission::TargetLocation, x);
    });
    if (l == 0) return;
    SetTarget(b, l, b.s);
    int32_t good = Random(WantedGoods) + 1;
    int32_t price = GoodBasePrices[good];
    int32_t units = price <= 100 ? 500 : price <= 300 ? 300 : 200;
    b.offer[Mission::Good] = good;
    b.offer[Mission::Quantity] = units - units / 3;
    b.offer[Mission::Reward] = RollMissionReward(2);
    Succeed(b);
}

void BuildBounty(Build& b)
{
    const int32_t t = b.draws.BountyTarget(b.here, TargetDraws, [&](int32_t system) {
        return OtherOfferHas(b, Bounty, Mission::TargetSystem, system);
    });
    if (!ValidSystem(t)) return;
    int32_t l = DrawLocation(b, t);
    if (l == 0) return;
    SetTarget(b, l, t);
    b.offer[Mission::Clues] = 0;
    b.offer[Mission::EnemyClass] = 1;
    b.offer[Mission::EnemyFaction] = Fac::Pirates;
    PickMilitaryClass(b, EncounterSituation(t), 0, [&](int32_t k) { return GetShipSizeClass(k) >= b.z; });
    if (b.offer[Mission::EnemyClass] == 0) return;
    b.offer[Mission::Reward] = ClassPrice(b.offer[Mission::EnemyClass]) / 4 + RollMissionReward(2);
    Succeed(b);
    GetBountyTargetName(BriefingMode::Offer, b.s, b.slot);
}

// Units of a government delivery by the good's base price and the player's ship size.
int32_t SupplyUnits(int32_t good, int32_t z)
{
    int32_t units = GoodBasePrices[good] <= 300 ? 3000 : 2000;
    if (z <= 2) units /= 5;
    else if (z == 3) units /= 2;
    return units;
}

void BuildSupply(Build& b)
{
    const int32_t t = b.draws.SupplyTarget(Owner(b.s), b.here, TargetDraws, [&](int32_t system) {
        return OtherOfferHas(b, Supply, Mission::TargetSystem, system);
    });
    int32_t l = DrawLocation(b, t, [&](int32_t x) { return IsMarketPlanet(t, x); });
    if (l == 0) return;
    SetTarget(b, l, t);
    int32_t good = Random(WantedGoods) + 1;
    b.offer[Mission::Good] = good;
    b.offer[Mission::Quantity] = SupplyUnits(good, b.z);
    b.offer[Mission::Reward] = RollMissionReward(3);
    Succeed(b);
}

// The faction whose relation counter with the player's faction is raised, the last of 1..4; 0 when
// there is none. The offers that draw many times take it before drawing: the draws do not change it.
int32_t RelatedFaction(const Build& b)
{
    int32_t related = 0;
    for (int32_t f = 1; f <= 4; ++f)
        if (Factions[b.p][Fac::Relation(f)] > 0 && b.p != f) related = f;
    return related;
}

void BuildSpecialForces(Build& b)
{
    const int32_t related = RelatedFaction(b);
    int32_t q = 0;
    int32_t t = 0;
    bool ended = false;
    for (int32_t attempt = 0; attempt < SpecialForcesAttempts && !ended; ++attempt) {
        if (related != 0) q = related;
        int32_t d = Random(100);
        if (q == 0) d = 0;
        if (d < 25) q = Random(5) + 1;
        if (q == b.p) q = q - 1;
        if (q == 0) q = 1;
        if (q == b.p) q = 2;
        t = b.draws.WormholeTarget(Owner(b.s), q);
        if (OtherOfferHas(b, SpecialForces, Mission::Nav1System, t)) t = 0;
        // An independent player owns "system 0" as far as this rule goes.
        ended = t == 0 ? b.p != 0 : t != b.here && Owner(t) != b.p;
    }
    if (!ended || t == 0) return;
    int32_t l = DrawLocation(b, t);
    if (l == 0) return;
    SetNavPoint(b, Mission::Nav1Location, l, t);
    SetTarget(b, l, t);
    b.offer[Mission::Stage] = 1;
    int32_t x = RollMissionReward(2);
    b.offer[Mission::Reward] = x - x / 4;
    Succeed(b);
}

// Whether the player may report for duty with faction q at the siege of t.
bool JoinsDuty(const Build& b, int32_t q, int32_t t)
{
    // Another offer for t is asked last: most attempts fail sooner.
    return t > 0 && q > 0 && Factions[b.p][Fac::Relation(q)] > 0 && t != b.here && Besieged(t) &&
           (Attacker(t) == b.p || Owner(t) == b.p) && !OtherOfferHas(b, ReportForDuty, Mission::TargetSystem, t);
}

void BuildReportForDuty(Build& b)
{
    const int32_t t = b.draws.DutyTarget(Owner(b.s), RelatedFaction(b), ReportForDutyAttempts,
                                         [&](int32_t q, int32_t system) { return JoinsDuty(b, q, system); });
    if (t == 0) return;
    const int32_t l = DrawLocation(b, t);
    if (l == 0) return;
    SetNavPoint(b, Mission::Nav1Location, l, t);
    b.offer[Mission::SiegeSystem] = t;
    SetTarget(b, l, t);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::Reward] = RollMissionReward(1);
    Succeed(b);
}

void BuildStrike(Build& b)
{
    if (OtherOfferHas(b, Strike, Mission::Present, 1)) return;
    int32_t l = DrawLocation(b, b.s, nullptr, StrikeLocationDraws);
    if (l == 0) return;
    SetTarget(b, l, b.s);
    b.offer[Mission::EnemyClass] = 1;
    b.offer[Mission::EnemyFaction] = EnemySideOfSiege(b);
    PickMilitaryClass(b, EncounterSituation(b.s), 0, [&](int32_t k) { return GetShipSizeClass(k) >= b.z; });
    int32_t enemyClass = b.offer[Mission::EnemyClass];
    if (enemyClass == 0) return;  // never an offer against no ship
    b.offer[Mission::Reward] = ClassPrice(enemyClass) / 4;
    if (b.z < GetShipSizeClass(enemyClass)) b.offer[Mission::Kind] = Assault;
    Succeed(b);
}

void BuildCombatTransport(Build& b)
{
    int32_t l = DrawLocation(b, b.s, [&](int32_t x) {
        return IsMarketPlanet(b.s, x) && !OtherOfferHas(b, CombatTransport, Mission::TargetLocation, x);
    });
    if (l == 0 || Owner(b.s) != b.p) return;
    SetTarget(b, l, b.s);
    int32_t good = CombatTransportGoods[Random(8)];
    int32_t units = GoodBasePrices[good] <= 300 ? 3000 : 2000;
    if (good == BulkyGood) units /= 5;
    if (b.z <= 2) units /= 5;
    else if (b.z == 3) units /= 2;
    b.offer[Mission::Good] = good;
    b.offer[Mission::Quantity] = units / 3;
    b.offer[Mission::Reward] = RollMissionReward(3) / 3;
    Succeed(b);
}

// A system behind the board's wormholes: of `scanOwner`, else one `pickTarget` holds next door.
int32_t NeighbourSystem(const Build& b, int32_t scanOwner, int32_t pickTarget)
{
    int32_t t = ScanWormholes(b, scanOwner);
    return t != 0 ? t : b.draws.WormholeTarget(Owner(b.s), pickTarget);
}

void BuildInfiltrate(Build& b)
{
    int32_t enemy = EnemySideOfSiege(b);
    int32_t t = NeighbourSystem(b, enemy, enemy);
    if (OtherOfferHas(b, Infiltrate, Mission::Nav1System, t)) t = 0;
    if (t == 0) return;
    SetNavPoint(b, Mission::Nav1Location, 1, t);
    SetTarget(b, 1, t);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::Reward] = RollMissionReward(3);
    Succeed(b);
}

void BuildMarineLanding(Build& b)
{
    if (Attacker(b.s) != b.p) return;
    int32_t t = NeighbourSystem(b, b.p, EnemySideOfSiege(b));
    if (OtherOfferHas(b, MarineLanding, Mission::Nav1System, t)) t = 0;
    if (t == 0) return;
    int32_t landing = DrawLocation(b, t, [&](int32_t x) { return IsPlanet(t, x); });
    int32_t pickUp = DrawLocation(b, b.here, [&](int32_t x) { return IsPlanet(b.here, x); });
    if (landing == 0 || pickUp == 0) return;
    SetNavPoint(b, Mission::Nav1Location, landing, t);
    SetNavPoint(b, Mission::Nav2Location, pickUp, b.here);
    SetTarget(b, landing, t);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::Reward] = RollMissionReward(2);
    Succeed(b);
}

void BuildEvacuation(Build& b)
{
    if (Owner(b.s) != b.p) return;
    int32_t pickUp = DrawLocation(b, b.here, [&](int32_t x) { return IsMarketPlanet(b.here, x); });
    int32_t t = NeighbourSystem(b, b.p, Attacker(b.s));
    int32_t refuge = DrawLocation(b, t, [&](int32_t x) { return IsMarketPlanet(t, x); });
    if (pickUp == 0 || refuge == 0) return;
    SetNavPoint(b, Mission::Nav1Location, pickUp, b.here);
    SetNavPoint(b, Mission::Nav2Location, refuge, t);
    SetTarget(b, pickUp, b.here);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::Reward] = RollMissionReward(2);
    Succeed(b);
}

void BuildAbduction(Build& b)
{
    int32_t t = 0;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsWormhole(b.s, l) && Random(100) < 60) t = Locations[b.s][l][Loc::Destination];
    if (t == 0) t = b.here;
    int32_t l = DrawLocation(b, t, [&](int32_t x) { return IsPlanet(t, x); });
    if (l == 0) return;
    SetTarget(b, l, t);
    b.offer[Mission::EnemyClass] = 1;
    b.offer[Mission::EnemyFaction] = EnemySideOfSiege(b);
    PickMilitaryClass(b, EncounterSituation(t), 0, [&](int32_t k) {
        return GetShipSizeClass(k) >= b.z && GetShipClassValue(k, ShipAttr::Formation) == 0;
    });
    int32_t enemyClass = b.offer[Mission::EnemyClass];
    if (enemyClass == 0) return;  // never an offer against no ship
    b.offer[Mission::Reward] = ClassPrice(enemyClass) / (Random(3) + 10);
    Succeed(b);
    b.offer[Mission::NicknameVariant] = Random(10) + 1;
}

void BuildAnalysis(Build& b)
{
    b.offer[Mission::PlanetsLeft] = AnalysisPlanets;
    b.offer[Mission::Reward] = RollMissionReward(4);
    Succeed(b);
}

// Offers against a system's seat of government (location 2): one nav point, the owner as enemy.
void SucceedAgainstSeat(Build& b, int32_t system, int32_t reward)
{
    SetTarget(b, GovernorSeat, system);
    SetNavPoint(b, Mission::Nav1Location, GovernorSeat, system);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::TargetOwner] = Owner(system);
    b.offer[Mission::Reward] = reward;
    Succeed(b);
}

bool AtWarWithPlayer(const Build& b, int32_t f) { return f >= 0 && f <= LastFaction && Factions[b.p][Fac::AtWar(f)] > 0; }

void BuildBlitzkrieg(Build& b)
{
    int32_t home = 0;
    for (int32_t f = 1; f <= 4; ++f)
        if (AtWarWithPlayer(b, f)) home = HomeSystems[f];
    if (home == 0) return;
    SucceedAgainstSeat(b, home, 3 * RollMissionReward(4));
}

void SucceedAgainstOneOf(Build& b, const std::vector<int32_t>& candidates, int32_t rewardFactor)
{
    if (candidates.empty()) return;
    int32_t system = candidates[Random(static_cast<int32_t>(candidates.size()))];
    SucceedAgainstSeat(b, system, RollMissionReward(rewardFactor));
}

void BuildFlanking(Build& b)
{
    std::vector<int32_t> candidates;
    for (int32_t i = 1; i <= LastSystem; ++i) {
        int32_t f = Owner(i);
        if (SystemExists(i) && !Besieged(i) && AtWarWithPlayer(b, f) && f != b.p && Owner(b.s) == f)
            candidates.push_back(i);
    }
    SucceedAgainstOneOf(b, candidates, 5);
}

void BuildSuppression(Build& b)
{
    std::vector<int32_t> candidates;
    if (b.p >= 1 && b.p <= 4)
        for (int32_t i = 1; i <= LastSystem; ++i)
            if (SystemExists(i) && !Besieged(i) && Owner(i) == b.p && i != HomeSystems[b.p]) candidates.push_back(i);
    SucceedAgainstOneOf(b, candidates, 4);
}

void BuildBombingRun(Build& b)
{
    int32_t l = DrawLocation(b, b.s, [&](int32_t x) {
        return IsPlanet(b.s, x) && Locations[b.s][x][Loc::Destination] <= 0;
    });
    if (l == 0 || Owner(b.s) == b.p) return;
    SetTarget(b, l, b.s);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::TargetOwner] = Owner(b.s);
    b.offer[Mission::Reward] = RollMissionReward(4);
    Succeed(b);
}

void BuildBattle(Build& b)
{
    int32_t l = DrawLocation(b, b.s);
    if (l == 0) return;
    SetTarget(b, l, b.s);
    b.offer[Mission::Stage] = 1;
    b.offer[Mission::EnemyFaction] = EnemySideOfSiege(b);
    b.offer[Mission::Reward] = RollMissionReward(4);
    Succeed(b);
}

// The existing systems of `owner` behind the wormholes of system i, once per wormhole.
void AddWormholeDestinations(int32_t i, int32_t owner, std::vector<int32_t>& candidates)
{
    for (int32_t l = 1; l <= LastLocation; ++l) {
        if (!IsWormhole(i, l)) continue;
        int32_t d = Locations[i][l][Loc::Destination];
        if (SystemExists(d) && Owner(d) == owner) candidates.push_back(d);
    }
}

// Where the player's side can cut the supply of the siege at i: the attacker strikes the owner's
// neighbours, the owner the attacker's.
void AddSupplyingSystems(const Build& b, int32_t i, std::vector<int32_t>& candidates)
{
    if (Attacker(i) == b.p) AddWormholeDestinations(i, Owner(i), candidates);
    if (Owner(i) == b.p) AddWormholeDestinations(i, Attacker(i), candidates);
}

void BuildSiege(Build& b)
{
    std::vector<int32_t> candidates;
    for (int32_t i = 1; i <= LastSystem; ++i)
        if (Besieged(i)) AddSupplyingSystems(b, i, candidates);
    SucceedAgainstOneOf(b, candidates, 4);
}

void BuildRaiding(Build& b)
{
    std::vector<int32_t> candidates;
    AddSupplyingSystems(b, b.s, candidates);
    SucceedAgainstOneOf(b, candidates, 4);
}

} // namespace

void BuildMissionOffer(OfferDraws& draws, int32_t kind, int32_t system, int32_t slot, int32_t playerSizeClass)
{
    Build b{system, slot, MissionBoards[system][slot], playerSizeClass, Player[PlayerF::Faction],
            PlayerShip[Ship::System], draws};
    switch (kind) {
    case SearchAndDestroy: BuildSearchAndDestroy(b); break;
    case Patrol: BuildNavPointPatrol(b, 1, 2); break;
    case Transport: BuildTransport(b); break;
    case Bounty: BuildBounty(b); break;
    case Supply: BuildSupply(b); break;
    case SpecialForces: BuildSpecialForces(b); break;
    case ReportForDuty: BuildReportForDuty(b); break;
    case Strike: BuildStrike(b); break;
    case CombatPatrol: BuildNavPointPatrol(b, 1, 3); break;
    case CombatTransport: BuildCombatTransport(b); break;
    case Infiltrate: BuildInfiltrate(b); break;
    case Escort: BuildNavPointPatrol(b, 1, 1); break;
    case Recon: BuildNavPointPatrol(b, 3, 3); break;
    case MarineLanding: BuildMarineLanding(b); break;
    case Evacuation: BuildEvacuation(b); break;
    case Abduction: BuildAbduction(b); break;
    case Analysis: BuildAnalysis(b); break;
    case Blitzkrieg: BuildBlitzkrieg(b); break;
    case Flanking: BuildFlanking(b); break;
    case Suppression: BuildSuppression(b); break;
    case BombingRun: BuildBombingRun(b); break;
    case Battle: BuildBattle(b); break;
    case Siege: BuildSiege(b); break;
    case Raiding: BuildRaiding(b); break;
    default: break;  // no offer this try
    }
}

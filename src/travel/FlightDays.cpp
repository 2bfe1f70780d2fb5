#include "travel/FlightDays.h"

#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"

#include <cstdlib>

namespace {

constexpr int32_t FewestDays = 2;
constexpr int32_t MostDays = 99;
constexpr int32_t EngineSpeedDivisor = 8;
constexpr int32_t AgeWithoutDelay = 70;
constexpr int32_t DaysPerYearOver = 2;
constexpr int32_t UnderCrewedFactor = 3;
constexpr int32_t UnderCrewedSpawnFactor = 6;
constexpr int32_t TowingFactor = 4;

struct MapPoint {
    int32_t x, y;
};

// A place of the ship's system: a location above 0, a hidden location slot below 0.
MapPoint PlaceOnMap(int32_t place)
{
    int32_t system = PlayerShip[Ship::System];
    if (place > 0) return {Locations[system][place][Loc::X], Locations[system][place][Loc::Y]};
    if (place < 0) return {Spawns[system][-place][Spawn::X], Spawns[system][-place][Spawn::Y]};
    return {0, 0};
}

// Classes with a speed below 8 (stations, drones) are never flown; they take the longest flight
// rather than dividing by zero.
int32_t DaysForDistance(int32_t distance)
{
    int32_t divisor = GetEngineSpeed(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType]) / EngineSpeedDivisor;
    if (divisor <= 0) return MostDays;
    return distance / divisor;
}

int32_t DaysToTarget(MapPoint target)
{
    MapPoint start = PlaceOnMap(PlayerShip[Ship::Location]);
    return DaysForDistance(std::abs(target.x - start.x) + std::abs(target.y - start.y));
}

// Officers among plain crewmen slow the ship down; a crew of marines flies it harder.
int32_t WithCrewMix(int32_t days)
{
    int32_t total = 0;
    for (int field = Ship::Crewmen; field <= Ship::BattleDroids; ++field) total += PlayerShip[field];
    if (total <= 0) return days;
    int32_t crewmen = PlayerShip[Ship::Crewmen] * 100 / total;
    int32_t officers = PlayerShip[Ship::Officers] * 100 / total;
    int32_t marines = PlayerShip[Ship::Marines] * 100 / total;
    if (crewmen >= 40 && officers >= 40) days += days / 4;
    if (crewmen >= 80 && officers >= 10) days += days / 10;
    if (crewmen >= 90 && officers >= 10) days += days / 10;
    if (marines >= 70) days -= days / 4;
    return days;
}

int32_t WithCaptainsAge(int32_t days)
{
    int32_t age = GetPlayerAge();
    return age > AgeWithoutDelay ? days + (age - AgeWithoutDelay) * DaysPerYearOver : days;
}

int32_t AtLeastFewest(int32_t days) { return days < FewestDays ? FewestDays : days; }
int32_t Clamped(int32_t days) { return days > MostDays ? MostDays : AtLeastFewest(days); }

// The steps shared by both in-system flights, up to the under-crew factor.
int32_t InSystemDays(MapPoint target, bool underCrewed, int32_t underCrewedFactor)
{
    int32_t days = WithCaptainsAge(WithCrewMix(DaysToTarget(target)));
    if (underCrewed) days *= underCrewedFactor;
    if (PlayerShip[Ship::Towing] > 0) days *= TowingFactor;
    return days;
}

} // namespace

bool ShipUnderCrewed()
{
    int32_t crew = PlayerShip[Ship::Crewmen] + PlayerShip[Ship::Officers] + PlayerShip[Ship::Pirates];
    return crew < GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MinCrew);
}

int32_t LocationFlightDays(bool underCrewed)
{
    return Clamped(InSystemDays(PlaceOnMap(SelectedLocation), underCrewed, UnderCrewedFactor));
}

int32_t SpawnFlightDays(bool underCrewed)
{
    return AtLeastFewest(InSystemDays(PlaceOnMap(SelectedLocation), underCrewed, UnderCrewedSpawnFactor));
}

int32_t WormholeJumpDays(int32_t length)
{
    int32_t days = WithCaptainsAge(DaysForDistance(length * 100));
    if (ShipUnderCrewed()) days *= UnderCrewedFactor;
    if (PlayerHasAbility(Ability::HyperspaceNavigation) && PlayerShip[Ship::EngineType] == Engines::Hyperspace)
        days /= 2;
    return Clamped(days);
}

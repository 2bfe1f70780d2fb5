/*
 * Finds values in a decoded row that would index outside a table. The row's kind is recognised by
 * the address of its destination in the game state, which selects the list of ranges to test. The
 * destination's own contents are not read, only those of `decoded`, so a row can be refused before
 * the game state changes.
 */
#include "state/SavedGameChecks.h"

#include "state/GameData_Ships.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <cstddef>
#include <functional>

namespace {

// One field of a row and the values it may hold, both bounds included.
struct FieldRange {
    int field;
    int32_t lowest;
    int32_t highest;
};

// A ship stands at a location 1..10 or at a hidden location, -1..-4.
constexpr int32_t LowestPlace = -LastSpawn;

constexpr FieldRange PlayerRanges[] = {
    {PlayerF::Faction, 0, LastFaction},
    {PlayerF::SpouseFaction, 0, LastFaction},
    {PlayerF::LastEncounterFaction, 0, LastFaction},
    {PlayerF::MarriageSystem, 0, LastSystem},
    {PlayerF::TreasureFleetSystem, 0, LastSystem},
};

constexpr FieldRange ShipRanges[] = {
    {Ship::ShipClass, StarbaseClass, LastShipClass},
    {Ship::Faction, 0, LastFaction},
    {Ship::ShipyardFaction, 0, LastFaction},
    {Ship::System, 0, LastSystem},
    {Ship::Location, LowestPlace, LastLocation},
};

constexpr FieldRange SystemRanges[] = {
    {Sys::Owner, 0, LastFaction},
    {Sys::SiegeAttacker, 0, LastFaction},
    {Sys::FleetTarget, 0, LastSystem},
};

constexpr FieldRange LocationRanges[] = {
    {Loc::Owner, 0, LastFaction},
};

constexpr FieldRange FactionRanges[] = {
    {Fac::OwnSide, 0, LastFaction},
    {Fac::OwnCapital, 0, LastSystem},
};

// Serves the active mission and the rows of the mission boards alike. Places may be hidden
// locations, so -3 passes where a system number must be at least 0.
constexpr FieldRange MissionRanges[] = {
    {Mission::TargetSystem, 0, LastSystem},
    {Mission::TargetLocation, LowestPlace, LastLocation},
    {Mission::Nav2System, 0, LastSystem},
    {Mission::Nav2Location, LowestPlace, LastLocation},
    {Mission::Nav3System, 0, LastSystem},
    {Mission::Nav3Location, LowestPlace, LastLocation},
    {Mission::SiegeSystem, 0, LastSystem},
};

constexpr FieldRange NewsRanges[] = {
    {News::System, 0, LastSystem},
    {News::System2, 0, LastSystem},
    {News::JoinedFaction, 0, LastFaction},
    {News::LeftFaction, 0, LastFaction},
};

constexpr FieldRange RadarRanges[] = {
    {Radar::ShipClass, StarbaseClass, LastShipClass},
    {Radar::Faction, 0, LastFaction},
};

template <size_t Count>
int OutOfRange(const TDataRow& decoded, const FieldRange (&ranges)[Count])
{
    // Fields are tested in the order of the list, not of the row, and the first that fails is
    // returned.
    for (const FieldRange& range : ranges)
        if (decoded[range.field] < range.lowest || decoded[range.field] > range.highest) return range.field;
    return NoFieldOutOfRange;
}

// Whether the row lies in the table, counted over all its rows however many dimensions it has.
template <typename Table>
bool IsRowOf(const TDataRow& row, const Table& table)
{
    // Treats the table as one flat run of rows: a table of systems by locations counts as
    // SystemSlots * LocationSlots rows, so one comparison with its two ends covers both
    // dimensions.
    const TDataRow* first = reinterpret_cast<const TDataRow*>(&table);
    const TDataRow* end = first + sizeof(Table) / sizeof(TDataRow);
    // The row may belong to a different table, and the built-in < gives no dependable order for
    // pointers into different arrays. std::less does.
    const std::less<const TDataRow*> before;
    return !before(&row, first) && before(&row, end);
}

// A wormhole leads to a system; the same field means other things for other kinds of location.
int LocationOutOfRange(const TDataRow& decoded)
{
    const bool wormhole = decoded[Loc::Kind] == Loc::KindWormhole;
    // Tested only for wormholes: a destination of 5000 refuses a wormhole but passes for another
    // kind of location, where the number is not a system. The owner is checked for all kinds
    // afterwards.
    if (wormhole && (decoded[Loc::Destination] < 0 || decoded[Loc::Destination] > LastSystem)) return Loc::Destination;
    return OutOfRange(decoded, LocationRanges);
}

} // namespace

int SavedFieldOutOfRange(const TDataRow& destination, const TDataRow& decoded)
{
    // Player, PlayerShip and ActiveMission are single rows, so comparing addresses is enough; the
    // other kinds need a search of their table's extent. A new table with index fields needs a
    // branch here, since an unmatched row passes.
    if (&destination == &Player) return OutOfRange(decoded, PlayerRanges);
    if (&destination == &PlayerShip) return OutOfRange(decoded, ShipRanges);
    if (&destination == &ActiveMission || IsRowOf(destination, MissionBoards)) return OutOfRange(decoded, MissionRanges);
    if (IsRowOf(destination, StarSystems)) return OutOfRange(decoded, SystemRanges);
    if (IsRowOf(destination, Locations)) return LocationOutOfRange(decoded);
    if (IsRowOf(destination, Factions)) return OutOfRange(decoded, FactionRanges);
    if (IsRowOf(destination, NewsItems)) return OutOfRange(decoded, NewsRanges);
    if (IsRowOf(destination, RadarContacts)) return OutOfRange(decoded, RadarRanges);
    return NoFieldOutOfRange;
}

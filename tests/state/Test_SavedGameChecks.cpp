#include "state/SavedGameChecks.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

// Which values of a saved row make a load refuse the file: only indexes outside their tables, and
// an overloaded field only where it is an index.
TEST(SavedGameChecks, OnlyIndexesOutsideTheirTablesAreRefused)
{
    struct Case {
        const char* what;
        const TDataRow& destination;
        int field;
        int32_t value;
        int kind;       // Loc::Kind of the row, for the location cases
        int refused;    // the field named, or NoFieldOutOfRange
    };
    const Case cases[] = {
        {"ship at a hidden location", PlayerShip, Ship::Location, -4, 0, NoFieldOutOfRange},
        {"ship below the hidden locations", PlayerShip, Ship::Location, -5, 0, Ship::Location},
        {"starbase class", PlayerShip, Ship::ShipClass, -1, 0, NoFieldOutOfRange},
        {"unknown class", PlayerShip, Ship::ShipClass, 43, 0, Ship::ShipClass},
        {"last system slot", PlayerShip, Ship::System, LastSystem, 0, NoFieldOutOfRange},
        {"system past the table", PlayerShip, Ship::System, LastSystem + 1, 0, Ship::System},
        {"owner of a system", StarSystems[7], Sys::Owner, 6, 0, Sys::Owner},
        {"offer on a board", MissionBoards[3][2], Mission::TargetSystem, -1, 0, Mission::TargetSystem},
        {"wormhole to a system", Locations[2][3], Loc::Destination, 12, Loc::KindWormhole, NoFieldOutOfRange},
        {"wormhole to nowhere", Locations[2][3], Loc::Destination, 90, Loc::KindWormhole, Loc::Destination},
        {"planet without market", Locations[2][3], Loc::Destination, 90, 2, NoFieldOutOfRange},
        {"row the file does not hold", EnemyShip, Ship::System, -7, 0, NoFieldOutOfRange},
    };
    for (const Case& c : cases) {
        TDataRow decoded{};
        decoded[Loc::Kind] = c.kind;
        decoded[c.field] = c.value;
        EXPECT_EQ(SavedFieldOutOfRange(c.destination, decoded), c.refused) << c.what;
    }
}

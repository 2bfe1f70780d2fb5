/*
 * Holds the star systems and spawn positions as constant tables and copies them, together with the
 * rows of GalaxyLocations(), into the shared game-state tables. WriteGalaxyData goes through the
 * systems first and the locations after them; the two passes write different tables, so neither
 * relies on the other's result. The constant tables count from 0 and the game-state tables from 1,
 * so lookups by system or spawn slot shift by one, while location rows carry their own indices.
 * Nothing is cleared on the way.
 */
#include "state/GalaxyData.h"

#include "state/GalaxyLocations.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"

namespace {

// A row carries no number: its place decides the system, row 0 being system 1. Inserting or moving
// a row therefore renumbers systems, while SpawnPositions and the locations would still follow the
// old numbers. A row too few would compile and leave null texts at the end.
struct GalaxySystem {
    const char* name;
    // A Sys:: value such as Capital or Mining, copied unchanged into Sys::Type.
    int type;
    // Faction number at the start of the game. The rows use 1 and 4, where 4 goes with the systems
    // described as Dedivez.
    int owner;
    const char* description;
};

// Systems 1..30 in order.
constexpr GalaxySystem Systems[GalaxySystemCount] = {
    {"Sol", Sys::Capital, 1,
     "The home system of humanity and the seat of the Federation Council. Its lanes are the best patrolled in the galaxy."},
    {"Carse", Sys::Luxury, 1,
     "A wealthy system of resorts and fine goods, and the crossroads of four wormholes near Sol."},
    {"Hope", Sys::Agricultural, 1,
     "A quiet farming system whose harvests feed much of the Federation core."},
    {"Sirius", Sys::Industrial, 1,
     "A busy industrial system built around the shipyards of Sirius Prime."},
    {"N. Manchester", Sys::Industrial, 1,
     "Smokestacks and foundries: the workshops of North Manchester never rest."},
    {"New Germany", Sys::Industrial, 1,
     "The industrial heart of the Federation frontier, linking five star lanes."},
    {"Moor", Sys::Mining, 1,
     "A rough mining system where ore barges outnumber passenger ships."},
    {"Finis", Sys::LocalCapital, 1,
     "The regional capital of the western sector, with a strong fleet presence."},
    {"Warfield", Sys::Agricultural, 1,
     "Farmland on the edge of the sector. Its name recalls a battle few still remember."},
    {"New Ireland", Sys::Agricultural, 1,
     "Green worlds settled by Irish colonists, and a junction of four wormholes."},
    {"Baiton", Sys::Agricultural, 1,
     "A sleepy agricultural system with twin colonies on the Tulan moons."},
    {"Hyraxan", Sys::Capital, 1,
     "One of the three capitals of the Federation, home to a large naval base."},
    {"New Moscow", Sys::LocalCapital, 4,
     "A Dedivez-held local capital, taken from human settlers long ago."},
    {"New Scotland", Sys::Agricultural, 1,
     "A remote farming system at the end of the New Ireland lane."},
    {"Land´s End", Sys::Mining, 1,
     "A windswept mining system at the far end of Federation space."},
    {"New France", Sys::Capital, 1,
     "A capital of art, wine and diplomacy, proud of its old-world heritage."},
    {"New Italy", Sys::Mining, 4,
     "Mining colonies under Dedivez rule. One of its worlds was burned out in the war."},
    {"New England", Sys::Mining, 1,
     "A small mining system that supplies the foundries of New Germany."},
    {"New Cuba", Sys::Mining, 4,
     "Asteroid fields and cigar plantations, ruled by the Dedivez Empire."},
    {"Tortuga", Sys::Mining, 4,
     "A notorious haven for smugglers, nominally under Dedivez control."},
    {"Barbados", Sys::Mining, 4,
     "Rich asteroid belts and a lively free port under the Dedivez flag."},
    {"Westwind", Sys::Agricultural, 1,
     "A frontier farming system whose settlers keep to themselves."},
    {"Kimberley", Sys::Agricultural, 1,
     "A system of contrasts: hard-working farmers on one world, gamblers on the next."},
    {"Glenshire", Sys::Agricultural, 1,
     "The local capital of the southern Federation worlds."},
    {"Rasguul", Sys::Agricultural, 4,
     "A Dedivez farming system with a large military base."},
    {"Verrhango", Sys::Mining, 4,
     "A barren Dedivez mining outpost at the end of a long lane."},
    {"Ssenguan", Sys::Agricultural, 4,
     "Three Dedivez garden worlds famous for their luxuries."},
    {"Torro", Sys::Industrial, 4,
     "The forges of the Dedivez Empire, guarding the way to Hrrasnath."},
    {"Zudorur", Sys::Industrial, 4,
     "An industrial Dedivez system that links the Empire to human space."},
    {"Hrrasnath", Sys::Capital, 4,
     "The throne world of the Dedivez Empire. Few humans have seen it and returned."},
};

// Filled by position, x before y, so swapping the two members would silently transpose every place
// in the table below.
struct Point {
    int x;
    int y;
};

// Where the system view shows a hidden space location of spawn slots 1..4, systems 1..30.
constexpr Point SpawnPositions[GalaxySystemCount][GalaxySpawnSlots] = {
    {{160, 369}, {653, 320}, {350, 418}, {482, 207}}, // 1
    {{228, 310}, {222, 420}, {424, 272}, {565, 280}}, // 2
    {{240, 416}, {448, 409}, {647, 365}, {239, 252}}, // 3
    {{150, 380}, {448, 409}, {647, 365}, {239, 252}}, // 4
    {{200, 401}, {367, 250}, {558, 405}, {528, 153}}, // 5
    {{394, 437}, {106, 358}, {92, 150}, {340, 165}}, // 6
    {{434, 404}, {600, 383}, {75, 346}, {376, 326}}, // 7
    {{412, 206}, {144, 312}, {459, 441}, {241, 153}}, // 8
    {{391, 391}, {340, 163}, {100, 304}, {556, 304}}, // 9
    {{259, 302}, {363, 409}, {493, 252}, {690, 342}}, // 10
    {{95, 324}, {651, 277}, {240, 184}, {495, 445}}, // 11
    {{270, 203}, {265, 324}, {645, 324}, {472, 237}}, // 12
    {{444, 215}, {376, 435}, {660, 324}, {170, 340}}, // 13
    {{202, 378}, {637, 307}, {521, 436}, {408, 151}}, // 14
    {{585, 412}, {404, 390}, {695, 295}, {365, 143}}, // 15
    {{72, 318}, {272, 254}, {659, 262}, {605, 366}}, // 16
    {{684, 305}, {104, 402}, {179, 209}, {410, 145}}, // 17
    {{101, 276}, {264, 399}, {550, 195}, {392, 459}}, // 18
    {{255, 400}, {423, 180}, {543, 311}, {65, 321}}, // 19
    {{327, 159}, {480, 288}, {227, 333}, {196, 176}}, // 20
    {{150, 325}, {450, 288}, {417, 426}, {453, 152}}, // 21
    {{92, 253}, {168, 378}, {491, 295}, {601, 383}}, // 22
    {{592, 403}, {305, 291}, {427, 134}, {177, 303}}, // 23
    {{339, 420}, {281, 412}, {682, 277}, {173, 222}}, // 24
    {{200, 401}, {367, 250}, {558, 405}, {528, 153}}, // 25
    {{181, 381}, {404, 390}, {695, 295}, {489, 143}}, // 26
    {{391, 391}, {340, 163}, {230, 304}, {556, 304}}, // 27
    {{259, 302}, {363, 409}, {550, 252}, {690, 342}}, // 28
    {{95, 324}, {651, 277}, {240, 300}, {495, 445}}, // 29
    {{202, 433}, {637, 307}, {521, 436}, {408, 151}}, // 30
};

} // namespace

// Writes starting values, owners and absent spawns included, so calling it during a running game
// would undo changes made to those fields.
void WriteGalaxyData()
{
    // Runs from 1 to 30 inclusive; row 0 of the game-state tables is not written.
    for (int s = 1; s <= GalaxySystemCount; ++s) {
        // Shifts to the 0-based table: s = 13 reads Systems[12], New Moscow, a local capital with
        // owner 4.
        const GalaxySystem& system = Systems[s - 1];
        StarSystems[s][Sys::Exists] = 1;
        StarSystems[s][Sys::Owner] = system.owner;
        StarSystems[s][Sys::Type] = system.type;
        SystemNames[s][Sys::TextName] = system.name;
        SystemNames[s][Sys::TextDescription] = system.description;
        // Slots count from 1 as well, so both indices are shifted: system 3, slot 2 reads
        // SpawnPositions[2][1], which is 448, 409.
        for (int k = 1; k <= GalaxySpawnSlots; ++k) {
            // The slot starts absent although its position is already filled in, so a position
            // alone does not mean that something is there.
            Spawns[s][k][Spawn::Present] = 0;
            Spawns[s][k][Spawn::X] = SpawnPositions[s - 1][k - 1].x;
            Spawns[s][k][Spawn::Y] = SpawnPositions[s - 1][k - 1].y;
        }
    }
    // Each row names its own target, so the order of the rows matters only if two of them name the
    // same place, when the later one wins. The indices are used unchecked and must lie within both
    // Locations and LocationTexts.
    for (const GalaxyLocation& place : GalaxyLocations()) {
        // A reference, so that the assignments below reach the table and not a copy of the row.
        TDataRow& row = Locations[place.system][place.location];
        // A row that is not present still gets all its other fields and its texts; this flag alone
        // tells it apart.
        row[Loc::Exists] = place.present ? 1 : 0;
        row[Loc::Owner] = place.owner;
        row[Loc::Kind] = place.kind;
        // The meaning depends on the kind: 1 is star system 1 for a wormhole but a missing market
        // for a planet. Code reading this field has to look at Loc::Kind first.
        row[Loc::Destination] = place.destination;
        row[Loc::JumpDistance] = place.jumpDistance;
        row[Loc::X] = place.x;
        row[Loc::Y] = place.y;
        row[Loc::Picture] = place.picture;
        // A 0 is stored as it is, so the choice of the location's own picture is left to whoever
        // reads the field.
        row[Loc::CityPicture] = place.cityPicture;
        // Texts lie in a table of their own under the same two indices, so both tables must be
        // written for the same place.
        LocationTexts[place.system][place.location][Loc::TextName] = place.name;
        LocationTexts[place.system][place.location][Loc::TextDescription] = place.description;
    }
}

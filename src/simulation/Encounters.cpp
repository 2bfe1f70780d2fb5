/*
 * Draws opponents from random bands that depend on the state of the system. EncounterSituation
 * turns a system into a situation, and PickEncounterFaction and PickEncounterShipClass take that
 * value, the second together with a faction. The class draw first settles a size near the player's
 * and then picks evenly from the classes the faction may field at that size. With no enemy or no
 * fitting class the functions return a fallback value.
 */
#include "simulation/Encounters.h"

#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <array>

namespace {

constexpr int32_t TreasureShipClass = 23;
constexpr int32_t FirstStationClass = 28;  // 28..33 are stations and formations never met at random
constexpr int32_t LastStationClass = 33;
constexpr int32_t MaxSizeClass = 5;  // a battleship

// Bands of one R(100) draw: values up to `smaller` give one size class less, up to `same` the
// player's, above it one more.
struct SizeBands {
    int32_t smaller;
    int32_t same;
};

// In the player's own system, {30, 79} means 31 draws in 100 for a smaller ship, 49 for the same
// size and 20 for a bigger one.
SizeBands BandsFor(int32_t situation, bool ownSystem)
{
    if (ownSystem) {
        switch (situation) {
        case Situation::Capital: return {70, 89};
        case Situation::Other: return {30, 79};
        case Situation::Besieged: return {10, 60};
        default: break;
        }
    } else {
        switch (situation) {
        case Situation::Capital:
        case Situation::Besieged: return {10, 60};
        case Situation::Other: return {20, 70};
        default: break;
        }
    }
    return {-1, 99};  // an unknown situation keeps the player's own size class
}

bool ValidSystem(int32_t system) { return system >= 1 && system <= LastSystem; }

bool FactionExists(int32_t faction)
{
    return faction >= 1 && faction <= LastFaction && Factions[faction][Fac::Exists] > 0;
}

} // namespace

int32_t EncounterSituation(int32_t system)
{
    if (!ValidSystem(system)) return Situation::Other;
    // Asked before the type, so a besieged capital counts as besieged.
    if (StarSystems[system][Sys::Sieged] > 0) return Situation::Besieged;
    return StarSystems[system][Sys::Type] == Sys::Capital ? Situation::Capital : Situation::Other;
}

int32_t PickEnemyFaction(int32_t faction)
{
    if (faction < 0 || faction > LastFaction) return 0;
    auto atWarWith = [faction](int32_t f) {
        return f != faction && FactionExists(f) && Factions[faction][Fac::AtWar(f)] > 0;
    };
    // Without an enemy the draw below would never end; a faction that is gone is no enemy.
    bool anyEnemy = false;
    for (int32_t f = 1; f <= LastFaction; ++f) anyEnemy = anyEnemy || atWarWith(f);
    if (!anyEnemy) return 0;
    for (;;) {
        // Gives 0 to 5; values that are no enemy are drawn again, which leaves each enemy the same
        // chance.
        int32_t f = Random(6);
        if (atWarWith(f)) return f;
    }
}

int32_t PickEncounterFaction(int32_t situation, int32_t owner)
{
    int32_t d = Random(100);
    auto enemy = [owner] {
        int32_t e = PickEnemyFaction(owner);
        return e == 0 ? owner : e;
    };
    switch (situation) {
    case Situation::Capital: {
        // The second draw gives the owner 69 cases in 100 outright. With the first one that makes
        // about 85 in 100 for the owner, 6 for pirates and 9 for an enemy; in peace the enemy's
        // share goes to the owner too.
        int32_t result = d <= 50 ? owner : d <= 70 ? Fac::Pirates : enemy();
        return Random(100) > 30 ? owner : result;
    }
    case Situation::Other: return d <= 30 ? Fac::Pirates : d <= 60 ? owner : enemy();
    case Situation::Besieged: return d <= 30 ? Fac::Pirates : d <= 40 ? owner : enemy();
    default: return Fac::Pirates;
    }
}

bool AvailabilityAdmitsFaction(int32_t code, int32_t faction)
{
    // A negative code admits the one faction of that number, so -3 lets in faction 3 alone; the
    // codes from 2 up are fixed sets, and an unknown code admits nobody.
    switch (code) {
    case -1:
    case -2:
    case -3:
    case -4: return faction == -code;
    case 0:
    case 1: return true;
    case 2: return faction == 2 || faction == 3 || faction == 4;
    case 3: return faction == 0 || faction == 2 || faction == 3;
    case 4: return faction != 0;
    case 5: return faction == 0 || faction == 3 || faction == 4;
    case 6: return faction == 0 || faction == 2 || faction == 4;
    case 7: return faction != 1;
    case 8: return faction == 0;
    default: return false;
    }
}

int32_t PlayerSizeClass() { return GetShipSizeClass(PlayerShip[Ship::ShipClass]); }

namespace {

// The classes of a size class a faction may meet the player in, in class order.
struct EncounterClasses {
    // The first `count` entries are the valid ones; with room for every class the list cannot
    // overflow.
    std::array<int32_t, LastShipClass> classes{};
    int32_t count = 0;
};

EncounterClasses ListClassesMetAtRandom(int32_t faction, int32_t sizeClass)
{
    EncounterClasses list;
    for (int32_t k = 1; k <= LastShipClass; ++k) {
        if (k == TreasureShipClass || (k >= FirstStationClass && k <= LastStationClass)) continue;
        if (!AvailabilityAdmitsFaction(GetShipClassValue(k, ShipAttr::Availability), faction)) continue;
        if (GetShipClassValue(k, ShipAttr::Carrier) == 1) continue;
        if (GetShipClassValue(k, ShipAttr::SizeClass) != sizeClass) continue;
        list.classes[size_t(list.count++)] = k;
    }
    return list;
}

// The ship table is fixed: the lists of the factions 0..5 are made once, when first asked for (the
// mission offers ask hundreds of times a day); another faction's is made into `other`.
const EncounterClasses& ClassesMetAtRandom(int32_t faction, int32_t sizeClass, EncounterClasses& other)
{
    static const auto lists = [] {
        std::array<std::array<EncounterClasses, MaxSizeClass + 1>, LastFaction + 1> byFaction{};
        for (int32_t f = 0; f <= LastFaction; ++f)
            for (int32_t z = 1; z <= MaxSizeClass; ++z) byFaction[size_t(f)][size_t(z)] = ListClassesMetAtRandom(f, z);
        return byFaction;
    }();
    // Both results are references: to the static table, or to `other`, which the caller must keep
    // alive as long as it uses the list.
    if (faction >= 0 && faction <= LastFaction) return lists[size_t(faction)][size_t(sizeClass)];
    other = ListClassesMetAtRandom(faction, sizeClass);
    return other;
}

} // namespace

int32_t PickEncounterShipClass(int32_t situation, int32_t system, int32_t playerSizeClass, uint8_t bigger,
                               int32_t faction)
{
    int32_t e = Random(100);
    // Must precede the lookup, so that the classes are those of the side the own faction has.
    if (faction == Fac::OwnFaction) faction = Factions[Fac::OwnFaction][Fac::OwnSide];

    int32_t playerFaction = Player[PlayerF::Faction];
    bool ownSystem = ValidSystem(system) && StarSystems[system][Sys::Owner] == playerFaction;
    SizeBands bands = BandsFor(situation, ownSystem);
    int32_t z = playerSizeClass + (e <= bands.smaller ? -1 : e <= bands.same ? 0 : 1);
    // Ships of another faction that get past size 2 in the player's own capital come one size
    // bigger: for a size 3 player the draws 71 to 89 would give 3 and now give 4, while 0 to 70
    // stay at 2.
    if (ownSystem && situation == Situation::Capital && z > 2 && playerFaction != faction)
        z = playerSizeClass + 1;
    if (bigger == 1) z = playerSizeClass + 1;
    // The limits come after all shifts and keep `z` a valid index of the table.
    if (z < 1) z = 1;
    if (z > MaxSizeClass) z = MaxSizeClass;

    EncounterClasses other;
    const EncounterClasses& classes = ClassesMetAtRandom(faction, z, other);
    return classes.count == 0 ? NoShipClass : classes.classes[size_t(Random(classes.count))];
}

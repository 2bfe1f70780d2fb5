/*
 * Holds the price, place of sale and ship field of each crew kind in one table, and answers the
 * hiring screen from it. CrewNotSoldHere judges the place, while HireCrewMember judges berths and
 * money, so a caller needs both for a full check. An empty result means no objection; a refusal
 * leaves the records unchanged.
 */
#include "crew/CrewHiring.h"

#include "crew/CrewMix.h"
#include "state/GameData_Equipment.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"

namespace {

enum class SoldAt { Planets, PirateHideouts, Nowhere };

struct CrewKindFacts {
    const char* name;  // in the refusal at the wrong place
    int field;         // of the ship record
    int32_t price;
    SoldAt soldAt;
};
// Indexed by CrewKind, so the rows must keep its order. Row 0 is a filler that makes the numbering
// start at 1.
constexpr CrewKindFacts Kinds[CrewKind::Count + 1] = {
    {},
    {"crewmen", Ship::Crewmen, 1000, SoldAt::Planets},
    {"officers", Ship::Officers, 5000, SoldAt::Planets},
    {"pirates", Ship::Pirates, 2000, SoldAt::PirateHideouts},
    {"marines", Ship::Marines, 5000, SoldAt::Planets},
    {"battle droids", Ship::BattleDroids, 0, SoldAt::Nowhere},
};

bool ValidKind(int32_t kind)
{
    return kind >= 1 && kind <= CrewKind::Count;
}

// Kind of the location where the ship lies; at a hidden place in space there is none (0).
int32_t ShipsLocationKind()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t place = PlayerShip[Ship::Location];
    if (system < 1 || system >= SystemSlots || place < 1 || place >= LocationSlots) return 0;
    return Locations[system][place][Loc::Kind];
}

} // namespace

// Reads the table without a range check, so the kind must be 1 to 5.
int32_t CrewKindField(int32_t kind)
{
    return Kinds[kind].field;
}

bool CrewKindSold(int32_t kind)
{
    // The range test has to come first: it keeps the index inside the table, and the empty row 0
    // would otherwise pass as sold at planets, the first SoldAt value.
    return ValidKind(kind) && Kinds[kind].soldAt != SoldAt::Nowhere;
}

int32_t CrewKindPrice(int32_t kind)
{
    return Kinds[kind].price;
}

std::optional<CrewHiringRefusal> CrewNotSoldHere(int32_t kind)
{
    // Kinds outside 1 to 5 also end here, before the table is read with them.
    if (!CrewKindSold(kind))
        return CrewHiringRefusal{"N/A", "Battle droids are very dangerous weapons and are not available on the free "
                                        "market. You will have to seize some on enemy ships."};
    const int32_t here = ShipsLocationKind();
    if (Kinds[kind].soldAt == SoldAt::PirateHideouts) {
        if (here == Loc::KindPirateHideout) return std::nullopt;
        return CrewHiringRefusal{"N/A", "You can only hire pirates at pirate hideouts - not at common planets."};
    }
    if (here >= 1) return std::nullopt;
    return CrewHiringRefusal{"N/A", std::string("You can only hire ") + Kinds[kind].name +
                                        " at normal planets. Only pirates are available at pirate hideouts."};
}

// Every refusal comes before the first change, so money and crew move together or not at all. The
// place is not tested for a sold kind.
std::optional<CrewHiringRefusal> HireCrewMember(int32_t kind)
{
    if (!CrewKindSold(kind)) return CrewNotSoldHere(kind);
    const CrewKindFacts& facts = Kinds[kind];
    const int32_t berths = GetMaxCrew(PlayerShip[Ship::ShipClass], PlayerShip[Ship::CargoUpgrade]);
    if (berths == 0)
        return CrewHiringRefusal{"No crew space!", "This kind of ship cannot carry a crew. Buy a bigger one!"};
    // Droids count towards the total, so they take berths from hired crew.
    if (CrewTotal(PlayerShip) >= berths)
        return CrewHiringRefusal{"No crew space!", "Your ship cannot carry more crew members!"};
    // The exact price is enough: 1000 credits hire a crewman and leave 0.
    if (Player[PlayerF::Credits] < facts.price)
        return CrewHiringRefusal{"Not enough money!", "Unfortunately you do not have enough money."};
    Player[PlayerF::Credits] -= facts.price;
    PlayerShip[facts.field] += 1;
    TravelScreens().RefreshStatusBars();
    return std::nullopt;
}

std::optional<CrewHiringRefusal> DismissCrewMember(int32_t kind)
{
    // An unknown kind changes nothing and gives no refusal. Battle droids pass, since they can be
    // dismissed though not bought.
    if (!ValidKind(kind)) return std::nullopt;
    int32_t& count = PlayerShip[Kinds[kind].field];
    if (count <= 0) return CrewHiringRefusal{"No crew!", "There is nobody to dismiss!"};
    count -= 1;
    return std::nullopt;
}

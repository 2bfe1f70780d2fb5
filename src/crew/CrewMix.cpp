#include "crew/CrewMix.h"

#include "state/records/ShipRecord.h"

namespace {

// One rule of the mix: shares of the crew (integer percent of the total) it needs, and what it
// does in percent (a tenth is 10, a fifth 20, a quarter 25).
struct CrewMixRule {
    const char* name;
    int32_t crewmenAtLeast, officersAtLeast, marinesAtLeast;
    int32_t combatPercent;
    int32_t travelTimePercent;
};
constexpr CrewMixRule Rules[] = {
    {"Sharp minds", 40, 40, 0, 10, 25},
    {"Crewmen & Officers", 80, 10, 0, 20, 10},
    {"Pirates Ho!", 90, 10, 0, 10, 10},
    {"Marines Can´t Fly", 0, 0, 70, -10, -25},
};

// Two changes in percent one after the other, as one change in percent (rounded to the nearest).
int32_t Compound(int32_t first, int32_t second)
{
    const int32_t product = (100 + first) * (100 + second);  // in hundredths of a percent
    const int32_t change = product - 100 * 100;
    return change >= 0 ? (change + 50) / 100 : -((-change + 50) / 100);
}

} // namespace

int32_t CrewTotal(const TDataRow& ship)
{
    int32_t total = 0;
    for (int field = Ship::Crewmen; field <= Ship::BattleDroids; ++field) total += ship[field];
    return total;
}

CrewMixEffect GetCrewMixEffect(const TDataRow& ship)
{
    CrewMixEffect effect;
    const int32_t total = CrewTotal(ship);
    if (total <= 0) return effect;
    const int32_t crewmen = ship[Ship::Crewmen] * 100 / total;
    const int32_t officers = ship[Ship::Officers] * 100 / total;
    const int32_t marines = ship[Ship::Marines] * 100 / total;
    for (const CrewMixRule& rule : Rules) {
        if (crewmen < rule.crewmenAtLeast || officers < rule.officersAtLeast || marines < rule.marinesAtLeast) continue;
        effect.name = rule.name;
        effect.damagePercent = Compound(effect.damagePercent, rule.combatPercent);
        effect.hitPercent = Compound(effect.hitPercent, rule.combatPercent);
        effect.travelTimePercent = Compound(effect.travelTimePercent, rule.travelTimePercent);
    }
    return effect;
}

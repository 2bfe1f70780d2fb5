/*
 * Turns a gun's base chance and damage into the values used for a shot, by a chain of integer
 * percentages in which each step works on the last result. The player's chance and damage both end
 * in the crew mix, so a good crew counts twice in one shot. Both sides' chances pass through the
 * same range adjustment. Nothing here is capped or changes any state.
 */
#include "combat/HitChance.h"

#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

namespace {

// The first rank that no longer gets the beginner's bonus, and the rank from which the enemy aims
// better.
constexpr int32_t SeasonedRank = 4;

int32_t EventInForce()
{
    return CombatEvent[CombatEv::InForce] > 0 ? CombatEvent[CombatEv::Type] : 0;
}

bool ClosesIn(int32_t gunModel) { return gunModel == GunModel::TurboLaser || gunModel == GunModel::Gatling; }

// Long range and close quarters change either side's chance by its gun model.
int32_t AdjustForRange(int32_t value, int32_t gunModel)
{
    switch (EventInForce()) {
    case CombatEventType::LongRange:
        // From a chance of 50, a LongRangeLaser keeps 40 and other models 25.
        return value - (gunModel == GunModel::LongRangeLaser ? value / 5 : value / 2);
    case CombatEventType::CloseQuarters:
        return ClosesIn(gunModel) ? value + value / 5 : value - value / 3;
    default:
        return value;
    }
}

// A crew of mostly crewmen led by officers fights better; one of mostly marines worse.
int32_t ApplyCrewMix(int32_t value)
{
    int32_t total = 0;
    for (int32_t field = Ship::Crewmen; field <= Ship::BattleDroids; ++field) total += PlayerShip[field];
    // Guards the divisions below against a ship without crew.
    if (total <= 0) return value;
    const int32_t crewmen = PlayerShip[Ship::Crewmen] * 100 / total;
    const int32_t officers = PlayerShip[Ship::Officers] * 100 / total;
    const int32_t marines = PlayerShip[Ship::Marines] * 100 / total;
    // The conditions are tested separately and add up: with 90 percent crewmen and 10 percent
    // officers, 100 becomes 120 and then 132.
    if (crewmen >= 40 && officers >= 40) value += value / 10;
    if (crewmen >= 80 && officers >= 10) value += value / 5;
    if (crewmen >= 90 && officers >= 10) value += value / 10;
    if (marines >= 70) value -= value / 10;
    return value;
}

} // namespace

int32_t ModifyPlayerHitChance(int32_t chance)
{
    int32_t q = chance + chance / 5;
    if (TutorialActive == 1) q += q / 10;
    if (Player[PlayerF::Rank] < SeasonedRank) q += q / 5;
    // Throws away every bonus so far, so it must stand after them and before the "Ace" skills,
    // which still count in veteran mode.
    if (VeteranMode == 1) q = chance;
    if (FindPlayerEffect(Skill::Ace) > 0) q *= 2;
    if (FindPlayerEffect(Skill::AceOfAces) > 0) q *= 2;
    q = AdjustForRange(q, PlayerShip[Ship::GunType]);
    if (EventInForce() == CombatEventType::ShieldDrop) q -= q / 2;
    return ApplyCrewMix(q);
}

int32_t ModifyPlayerGunDamage(int32_t damage)
{
    if (FindPlayerEffect(Skill::AceOfAces) > 0) damage *= 2;
    return ApplyCrewMix(damage);
}

int32_t ModifyEnemyHitChance(int32_t chance)
{
    // A base of 60 starts at 40; a seasoned player makes it 44, a smaller enemy ship 55 and
    // veteran mode 68.
    int32_t p = chance - chance / 3;
    if (TutorialActive == 1) p -= p / 6;
    if (Player[PlayerF::Rank] >= SeasonedRank) p += p / 10;
    if (GetShipSizeClass(EnemyShip[Ship::ShipClass]) < GetShipSizeClass(PlayerShip[Ship::ShipClass])) p += p / 4;
    if (VeteranMode == 1) p += p / 4;
    return AdjustForRange(p, EnemyShip[Ship::GunType]);
}

int32_t ModifyEnemyGunDamage(int32_t damage) { return damage; }

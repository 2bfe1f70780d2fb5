/*
 * Keeps the radar stocked with ship contacts for the player's current system. RefillRadarContacts
 * gives each empty slot one try through OfferContact, which picks a faction and a ship class,
 * gives the slot up again if no class fits or the radar is full, and then settles kind, level and
 * speciality. An accepted contact may still become the target of the active mission or set off the
 * treasure fleet message. AgeRadarContacts counts the days down and empties expired slots, which a
 * later refill can use. All of this works directly on the shared RadarContacts rows.
 */
#include "simulation/RadarRefill.h"

#include "shell/MessageBoxService.h"
#include "ships/ShipScreensService.h"
#include "simulation/Encounters.h"
#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "simulation/RadarTexts.h"
#include "simulation/WorldMessages.h"
#include "state/Abilities.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TravelScreenService.h"

#include <algorithm>

namespace {

constexpr int32_t CivilianChance = 30;
// Upper limit of the class draws for one contact, so the loop in OfferContact ends even when every
// class is refused.
constexpr int32_t ClassPicks = 101;
constexpr int32_t SpecialityChance = 10;  // R(100) <= 10
constexpr int32_t MaxCountedClues = 10;
constexpr int32_t TargetChance = 15;
constexpr int32_t IntelligenceTargetChance = 45;
constexpr int32_t TreasureShipClass = 23;
constexpr int32_t AsteroidBaseClass = 29;
constexpr int32_t TreasureFleetFaction = 1;
constexpr int32_t HintDays = 100;

namespace Speciality {
// "No speciality" is 1 and not 0, so test against this constant and not for zero.
constexpr int32_t None = 1;
constexpr int32_t Vip = 2;
constexpr int32_t Cargo = 3;              // valuable cargo; for the military an important mission
constexpr int32_t TreasureFleet = 4;
constexpr int32_t MilitarySupplies = 5;
} // namespace Speciality

// Each call is a new draw. Callers put it first in their conditions, so the draw is made whether
// or not the other tests hold; swapping the operands would change the sequence of random numbers.
bool SpecialityDraw() { return Random(100) <= SpecialityChance; }

// The first match wins, abilities before the ship's computer; without any of them the limit is 4.
int32_t ContactLimit()
{
    const bool tracking = PlayerHasAbility(Ability::Tracking);
    if (PlayerHasAbility(Ability::AdvancedTracking)) return LastRadarContact;
    if (tracking) return 6;
    if (PlayerShip[Ship::TargetingComputer] == TargetingComputers::AdvancedSensors) return LastRadarContact;
    return 4;
}

int32_t PresentContacts()
{
    int32_t count = 0;
    for (int c = 1; c <= LastRadarContact; ++c)
        if (RadarContacts[c][Radar::Present] > 0) ++count;
    return count;
}

// Class 0 means nothing was picked. Civilian ships must belong to the system's owner unless there
// is a siege, and never to faction 0. Faction 0 with a civilian wanted therefore rules out both
// roles, and the slot stays empty. Without that wish, military and civilian classes are both open.
bool PickRefused(int32_t shipClass, bool civilianWanted, int32_t faction, int32_t s)
{
    const int32_t role = GetShipClassValue(shipClass, ShipAttr::Role);
    const bool besieged = StarSystems[s][Sys::Sieged] > 0;
    return shipClass == 0 || (civilianWanted && role == MilitaryRole) ||
           (role == CivilianRole && faction != StarSystems[s][Sys::Owner] && !besieged) ||
           (role == CivilianRole && faction == 0);
}

// A war target of the siege: neither the player's faction, and one of the two sides.
bool WarSide(int32_t faction, int32_t s)
{
    return StarSystems[s][Sys::Sieged] > 0 && faction != Player[PlayerF::Faction] &&
           (faction == StarSystems[s][Sys::Owner] || faction == StarSystems[s][Sys::SiegeAttacker]);
}

bool CanBeVip(int32_t shipClass)
{
    return GetShipClassValue(shipClass, ShipAttr::SizeClass) > 1 && GetShipClassValue(shipClass, ShipAttr::Formation) == 0;
}

// Later successes overwrite earlier ones, so the order of the tests is their priority: for a
// civilian, military supplies beat the treasure fleet, which beats cargo, which beats VIP.
void DrawSpeciality(TDataRow& contact, int32_t s)
{
    contact[Radar::Speciality] = Speciality::None;
    const int32_t k = contact[Radar::ShipClass];
    const bool besieged = StarSystems[s][Sys::Sieged] > 0;
    switch (contact[Radar::Kind]) {
    case Radar::KindCivilian:
        if (SpecialityDraw() && CanBeVip(k)) contact[Radar::Speciality] = Speciality::Vip;
        if (SpecialityDraw()) contact[Radar::Speciality] = Speciality::Cargo;
        // Replaces class and faction as well, so the WarSide test that follows sees the treasure
        // fleet's faction and not the one picked before.
        if (SpecialityDraw() && s == Player[PlayerF::TreasureFleetSystem]) {
            contact[Radar::ShipClass] = TreasureShipClass;
            contact[Radar::Faction] = TreasureFleetFaction;
            contact[Radar::Speciality] = Speciality::TreasureFleet;
        }
        if (SpecialityDraw() && WarSide(contact[Radar::Faction], s))
            contact[Radar::Speciality] = Speciality::MilitarySupplies;
        break;
    case Radar::KindMilitary:
        if (SpecialityDraw() && besieged && CanBeVip(k)) contact[Radar::Speciality] = Speciality::Vip;
        if (SpecialityDraw() && WarSide(contact[Radar::Faction], s)) contact[Radar::Speciality] = Speciality::Cargo;
        break;
    case Radar::KindPirate:
        if (SpecialityDraw() && CanBeVip(k)) contact[Radar::Speciality] = Speciality::Vip;
        break;
    default: break;
    }
    // The contact turns military even if it was a civilian, while faction and speciality stay. As
    // this happens before MaybeMakeMissionTarget, it can then also become an abduction target.
    if (contact[Radar::Speciality] == Speciality::Cargo && SpecialityDraw()) {
        contact[Radar::ShipClass] = AsteroidBaseClass;
        contact[Radar::Kind] = Radar::KindMilitary;
    }
}

// The person an active Bounty or Abduction mission is after may be this contact.
void MaybeMakeMissionTarget(int32_t c, int32_t s)
{
    TDataRow& contact = RadarContacts[c];
    const int32_t kind = ActiveMission[Mission::Kind];
    if (ActiveMission[Mission::Present] <= 0 || ActiveMission[Mission::TargetSystem] != s) return;
    const bool bounty = kind == MissionKind::Bounty && contact[Radar::Kind] == Radar::KindPirate;
    const bool abduction = kind == MissionKind::Abduction && contact[Radar::Kind] == Radar::KindMilitary;
    if (!bounty && !abduction) return;
    // The cap is written back to the mission, so clues above 10 are lost for good.
    ActiveMission[Mission::Clues] = std::min(ActiveMission[Mission::Clues], MaxCountedClues);
    // With 3 clues and no Intelligence the chance is 15 + 3 = 18; with Intelligence and 10 clues
    // it is 45 + 10 = 55.
    const int32_t chance =
        (PlayerHasAbility(Ability::Intelligence) ? IntelligenceTargetChance : TargetChance) + ActiveMission[Mission::Clues];
    if (chance <= Random(100)) return;
    // Overwrites what OfferContact and DrawSpeciality chose, but leaves the kind, which the tests
    // above have already matched to the mission.
    contact[Radar::Faction] = ActiveMission[Mission::EnemyFaction];
    contact[Radar::ShipClass] = ActiveMission[Mission::EnemyClass];
    contact[Radar::MissionTarget] = 1;
    contact[Radar::Speciality] = Speciality::Vip;
    // Both targets draw their sentences from the long lists; the sensors fold them for a military ship.
    const std::string name = bounty ? GetBountyTargetName(BriefingMode::ActiveMission, s, 0)
                                    : GetAbductionTargetName(BriefingMode::ActiveMission, s, 0);
    DescribePirateContact(c, 0, name);
}

void MaybeHintTreasureFleet(int32_t c, int32_t s)
{
    TDataRow& contact = RadarContacts[c];
    // The flag limits this to one message per treasure ship; AgeRadarContacts clears it when that
    // contact expires.
    if (contact[Radar::Kind] != Radar::KindCivilian || contact[Radar::Speciality] != Speciality::TreasureFleet ||
        s != Player[PlayerF::TreasureFleetSystem] || Player[PlayerF::TreasureFleetHintShown] != 0 ||
        !PlayerHasAbility(Ability::Hacker) || !TravelScreens().Visible() ||
        ShipScreens().PirateHideoutScreenVisible() || contact[Radar::Present] <= 0)
        return;
    Player[PlayerF::TreasureFleetHintShown] = 1;
    // Replaces the 4 to 6 days of a normal contact, so the ship does not vanish while the player
    // looks for it.
    contact[Radar::DaysLeft] = HintDays;
    ShellScreens().ShowInformation("Treasure fleet",
                                   "During a routine check of the government computers you find out that a "
                                   "treasure fleet ship must be in the " +
                                       SystemName(s) + " system! Use your radar to track it down.");
}

void OfferContact(int32_t c, int32_t s)
{
    TDataRow& contact = RadarContacts[c];
    // Set before the contact is accepted, so PresentContacts below already counts this one.
    contact[Radar::Present] = 1;
    contact[Radar::DaysLeft] = 4 + Random(3);
    // Clears what the slot's former contact left behind; otherwise a new ship could pass for a
    // mission target.
    for (int field : {Radar::MissionTarget, Radar::TextVariant1, Radar::TextVariant2, Radar::TextVariant3})
        contact[field] = 0;
    int32_t situation = StarSystems[s][Sys::Type] == Sys::Capital ? Situation::Capital : Situation::Other;
    // A siege takes precedence over the system being a capital.
    if (StarSystems[s][Sys::Sieged] > 0) situation = Situation::Besieged;
    EnemyShip[Ship::Faction] = 0;
    contact[Radar::Faction] = PickEncounterFaction(situation, StarSystems[s][Sys::Owner]);
    // Drawn once and valid for all picks below, so repeated refusals do not change the wish.
    const bool civilianWanted = Random(100) < CivilianChance;
    const int32_t size = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass);
    bool refused = true;
    for (int pick = 0; pick < ClassPicks && refused; ++pick) {
        contact[Radar::ShipClass] = PickEncounterShipClass(situation, s, size, 0, contact[Radar::Faction]);
        refused = PickRefused(contact[Radar::ShipClass], civilianWanted, contact[Radar::Faction], s);
    }
    // The count includes this contact, hence `>`: with a limit of 4, a fourth contact is kept and
    // a fifth dropped. The random picks are used up either way.
    if (refused || contact[Radar::ShipClass] <= 0 || PresentContacts() > ContactLimit()) {
        contact[Radar::Present] = 0;
        return;
    }
    const bool military = GetShipClassValue(contact[Radar::ShipClass], ShipAttr::Role) == MilitaryRole;
    // Faction 0 with a military class makes a pirate; any other faction makes a regular military
    // ship.
    contact[Radar::Kind] = !military ? Radar::KindCivilian
                           : contact[Radar::Faction] == 0 ? Radar::KindPirate
                                                          : Radar::KindMilitary;
    contact[Radar::Level] = Random(3);
    // The order matters: the mission target replaces the drawn speciality with VIP, and the
    // treasure hint must see the final one.
    DrawSpeciality(contact, s);
    MaybeMakeMissionTarget(c, s);
    MaybeHintTreasureFleet(c, s);
}

} // namespace

void AgeRadarContacts()
{
    for (int c = 1; c <= LastRadarContact; ++c) {
        TDataRow& contact = RadarContacts[c];
        if (contact[Radar::Present] <= 0) continue;
        contact[Radar::DaysLeft] = SatSub(contact[Radar::DaysLeft], 1);
        // A contact with 4 days left survives three calls and goes on the fourth.
        if (contact[Radar::DaysLeft] > 0) continue;
        contact[Radar::Present] = 0;
        // OfferContact does not reset this field, so without this line the next ship in the slot
        // would start as already hailed.
        contact[Radar::Hailed] = 0;
        // Allows the message again for the next treasure ship.
        if (contact[Radar::Kind] == Radar::KindCivilian && contact[Radar::Speciality] == Speciality::TreasureFleet)
            Player[PlayerF::TreasureFleetHintShown] = 0;
    }
}

void RefillRadarContacts()
{
    const int32_t s = PlayerShip[Ship::System];
    // Outside the valid systems nothing is offered, and StarSystems is not read with a bad index.
    if (s < 1 || s > LastSystem) return;
    for (int c = 1; c <= LastRadarContact; ++c)
        if (RadarContacts[c][Radar::Present] == 0) OfferContact(c, s);
}

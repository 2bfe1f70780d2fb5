#include "simulation/TravelEncounter.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "simulation/Encounters.h"
#include "simulation/MissionKinds.h"
#include "simulation/ShipLoss.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TravelScreenService.h"

namespace {

using namespace MissionKind;

constexpr int32_t FactionDraws = 101;
constexpr int32_t ClassDraws = 10000;  // the draw after these is taken unchecked
constexpr int32_t ExtendedSensors = 11;
constexpr int32_t TutorialCalmDays = 50;

bool IsDangerousMission()
{
    if (ActiveMission[Mission::Present] <= 0) return false;
    switch (ActiveMission[Mission::Kind]) {
    case Patrol: case Transport: case Supply: case SpecialForces: case CombatPatrol: case CombatTransport:
    case Infiltrate: case Escort: case Recon: case MarineLanding: case Evacuation: return true;
    default: return false;
    }
}

int32_t Roll(int32_t sizeClass)
{
    int32_t r = sizeClass == 5 ? Random(16000) : Random(4000);
    if (IsDangerousMission()) r = sizeClass == 5 ? Random(4000) : Random(1600);
    return r;
}

bool FlaggedBy(int32_t faction) { return Factions[faction][Fac::CriminalFlag] > 0; }

int32_t EncounterChance(int32_t system, int32_t owner, int32_t playerFaction)
{
    int32_t chance = StarSystems[system][Sys::Sieged] > 0 ? 60 : 30;
    if (playerFaction == 0 && !FlaggedBy(owner)) chance /= 4;
    if (owner == 1 || owner == 2) chance += chance / 4;
    bool advanced = PlayerHasAbility(Ability::AdvancedCriminalistics);
    if (PlayerHasAbility(Ability::Criminalistics) && !advanced) chance -= chance / 4;
    if (advanced) chance -= chance / 2;
    if (GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::Special) == ExtendedSensors) chance /= 2;
    if (chance < 5) chance = 5;
    if (TutorialActive == 1 && GameDate < TutorialCalmDays) chance = -10;
    return chance;
}

// The enemy's faction, or -1 when every draw was void.
int32_t DrawEnemyFaction(int32_t situation, int32_t owner, int32_t playerFaction)
{
    // An independent captain whom the owner does not flag meets pirates alone; never meeting the
    // same faction twice in a row would lock him out of every encounter after the first.
    bool onlyPirates = playerFaction == 0 && !FlaggedBy(owner);
    for (int32_t i = 0; i < FactionDraws; ++i) {
        int32_t f = PickEncounterFaction(situation, owner);
        if (onlyPirates) return Fac::Pirates;
        if (f > 0 && !FlaggedBy(f) && Factions[playerFaction][Fac::AtWar(f)] <= 0 && playerFaction != 0)
            f = Fac::Pirates;
        if (f == Player[PlayerF::LastEncounterFaction]) f = -1;
        if (f >= 0) return f;
    }
    return -1;
}

int32_t DrawEnemyClass(int32_t situation, int32_t system, int32_t sizeClass, int32_t faction)
{
    for (int32_t i = 0; i < ClassDraws; ++i) {
        int32_t k = PickEncounterShipClass(situation, system, sizeClass, 0, faction);
        if (k > 0 && k != Player[PlayerF::LastEncounterClass] &&
            GetShipClassValue(k, ShipAttr::Role) == MilitaryRole && GetShipSizeClass(k) <= sizeClass + 1)
            return k;
    }
    int32_t k = PickEncounterShipClass(situation, system, sizeClass, 0, faction);
    return k == Player[PlayerF::LastEncounterClass] ? 0 : k;
}

} // namespace

EncounterAnnouncement HostileEncounterAnnouncement(int32_t shipClass, int32_t faction)
{
    return {EncounterAnnouncement::Box::Encounter,
            GetFactionShipPicture(EnemyShip[Ship::ShipClass], EnemyShip[Ship::Faction]) + "_Scene.jpg",
            "Hostile encounter!", FactionNames[faction][Fac::TextShortName] + " " + GetShipClassName(shipClass),
            "\"Alert! All hands to battle-stations. Hostile spaceship ahead and closing in. Ready to engage...\""};
}

void EndGameIfShipLost()
{
    if (PlayerShip[Ship::InPlay] == 0) OfferNewChance();
    if (PlayerShip[Ship::InPlay] == 0) {
        GameEnded = 1;
        TravelScreens().Close();
    }
}

void CheckTravelEncounter()
{
    int32_t sizeClass = PlayerSizeClass();
    int32_t r = Roll(sizeClass);
    int32_t system = PlayerShip[Ship::System];
    if (system < 1 || system > LastSystem) return;
    int32_t owner = StarSystems[system][Sys::Owner];
    int32_t playerFaction = Player[PlayerF::Faction];
    if (r >= EncounterChance(system, owner, playerFaction)) return;

    int32_t situation = EncounterSituation(system);
    int32_t faction = DrawEnemyFaction(situation, owner, playerFaction);
    if (faction < 0) return;
    int32_t shipClass = DrawEnemyClass(situation, system, sizeClass, faction);
    if (shipClass > 0) {
        Player[PlayerF::LastEncounterClass] = shipClass;
        Player[PlayerF::LastEncounterFaction] = faction;
        StartShipCombat(shipClass, faction, EnemyKind::Military, Random(3));
    }
    // Later days of the same flight prepare an enemy but show none.
    if (Player[PlayerF::FlightEncounters] >= 1 || shipClass <= 0 || PlayerShip[Ship::InPlay] == 0) return;

    Player[PlayerF::FlightEncounters] += 1;
    CombatDecisionsInForce().fightEncounter(HostileEncounterAnnouncement(shipClass, faction));
    // A lost ship costs a life, whatever became of the enemy.
    EndGameIfShipLost();
}

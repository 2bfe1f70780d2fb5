/*
 * Runs the raid on a planet and the attack on a pirate base from setup to settlement. Both reset
 * the fleet battle, write the enemy rows, show an introduction, run the battle screen and then
 * read FleetBattleWon, so rows must be written after PrepareFleetBattle and before FightRaid. A
 * defence level decides the enemy's strength and a loot level the money and the siege days. Losing
 * the ship for good ends the game before any reward is paid.
 */
#include "combat/Raids.h"

#include "audio/SoundService.h"
#include "combat/CombatScreenService.h"
#include "combat/FleetBattle.h"
#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "simulation/ShipLoss.h"
#include "state/Abilities.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/LocationPictures.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>

namespace {

using namespace FleetRole;

// A raid pays the loot level times LootUnit plus a random part below LootSpread: level 3 gives
// 600000 to 699999. A pirate base pays half of that sum.
constexpr int32_t LootUnit = 200000;
constexpr int32_t LootSpread = 100000;
constexpr int32_t RaidFame = 20000;
constexpr int32_t RaidWaitDays = 360;
constexpr int32_t FlagDays = 120;
// A won raid at loot level 4 in a besieged system adds 3 * 4 = 12 days for the attacker.
constexpr int32_t SiegeDaysPerLootLevel = 3;
constexpr int32_t MissileChance = 30;
constexpr int32_t SwarmChance = 30;

// Defence and loot level of a planet class or a system type 1..6; any other counts as 1.
struct RaidLevels {
    int32_t defence;
    int32_t loot;
};
RaidLevels LevelsOf(int32_t classOrType)
{
    // Indexed directly by class or type, with entry 0 for values out of range. The two levels can
    // differ: entry 3 defends at level 2 but pays at level 3. The wording in OfferPlanetRaid
    // follows these pairs and has to change with them.
    constexpr RaidLevels levels[] = {{1, 1}, {1, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 5}};
    return classOrType >= Sys::Agricultural && classOrType <= Sys::Capital ? levels[classOrType] : levels[0];
}

// A row of a raid's enemy: a fixed class, or a class of that size picked for the defender; a
// missile roll drawn right after the row is written may turn it into a cruise missile.
struct RaidRow {
    int32_t shipClass;  // 0: picked by size
    int32_t sizeClass;
    int32_t role;
    // Rows without this mark draw no missile roll.
    bool mayBeMissile = false;
};
constexpr RaidRow Turret{FleetClass::OrbitalTurrets, 0, Battleship};
constexpr RaidRow Missile{FleetClass::CruiseMissile, 0, Escort};
constexpr RaidRow P5{0, 5, Battleship};
constexpr RaidRow P4{0, 4, Cruiser};
constexpr RaidRow P3{0, 3, Escort};
constexpr RaidRow P4OrMissile{0, 4, Cruiser, true};
constexpr RaidRow P3OrMissile{0, 3, Escort, true};

// Writes the plans into consecutive rows from firstRow on, whatever those rows hold, and does not
// check against LastFleetRow. The longest list here, planet defence 5, takes eight rows.
void FillRaidRows(int32_t firstRow, std::initializer_list<RaidRow> rows, int32_t faction)
{
    int32_t row = firstRow;
    for (const RaidRow& plan : rows) {
        TDataRow& ship = EnemyFleet[row++];
        // A fixed class wins; sizeClass counts when shipClass is 0.
        const int32_t shipClass = plan.shipClass != 0 ? plan.shipClass : PickFleetShipType(plan.sizeClass, faction);
        SetFleetRow(ship, faction, shipClass, plan.role);
        // The missile replaces the finished row, role included, so a P4OrMissile row that turns
        // becomes an Escort and not a Cruiser.
        if (plan.mayBeMissile && Random(100) < MissileChance) SetFleetRow(ship, faction, FleetClass::CruiseMissile, Escort);
    }
}

// Level 1 and any unlisted level get a single turret. At level 4 the fourth and fifth rows roll
// separately for a missile, so the planet may send none, one or two beside its three turrets and
// the last cruiser.
void PlanetDefence(int32_t defence, int32_t owner)
{
    switch (defence) {
    case 2: return FillRaidRows(FirstFleetRow, {Turret, P4, P3, P3OrMissile}, owner);
    case 3: return FillRaidRows(FirstFleetRow, {Turret, Turret, P5, P4OrMissile}, owner);
    case 4: return FillRaidRows(FirstFleetRow, {Turret, Turret, Turret, P4OrMissile, P4OrMissile, P4}, owner);
    case 5: return FillRaidRows(FirstFleetRow, {Turret, Turret, Turret, Missile, Missile, P4, P4, P4}, owner);
    default: return FillRaidRows(FirstFleetRow, {Turret}, owner);
    }
}

// Federation drones and Dedivez kamikazes swarm into the empty rows.
void AddSwarm(int32_t owner)
{
    // Has to run after PlanetDefence: it takes the rows still empty, and FillRaidRows would write
    // over a swarm placed earlier. Each empty row rolls for itself, so the size of the swarm
    // varies from raid to raid.
    if (owner != Fac::Federation && owner != Fac::Dedivez) return;
    const int32_t swarmClass = owner == Fac::Dedivez ? FleetClass::Kamikaze : FleetClass::Drones;
    for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row)
        if (EnemyFleet[row][FleetShip::Present] == 0 && Random(100) < SwarmChance)
            SetFleetRow(EnemyFleet[row], owner, swarmClass, Escort);
}

// Pirates of the player's own hideouts in the system join the flagship.
void CallHideoutPirates(int32_t system)
{
    // The helpers have fixed rows 2 to 4, so at most three ships join, however many hideouts the
    // player owns here. All three classes are picked from the own side's size 3 ships, though the
    // first sails under the pirates' flag.
    const int32_t ownSide = OwnSideFaction();
    for (int32_t l = 1; l <= LastLocation; ++l) {
        const TDataRow& place = Locations[system][l];
        if (place[Loc::Exists] <= 0 || place[Loc::Kind] != Loc::KindPirateHideout || place[Loc::PropertyOwned] != 1)
            continue;
        ShellScreens().ShowInformation("Reinforcements!",
                                       "Some pirates from your pirate hideout join you for the attack.");
        SetFleetRow(PlayerFleet[2], Fac::Pirates, PickFleetShipType(3, ownSide), Cruiser);
        SetFleetRow(PlayerFleet[3], ownSide, PickFleetShipType(3, ownSide), Escort);
        SetFleetRow(PlayerFleet[4], ownSide, PickFleetShipType(3, ownSide), Escort);
    }
}

// The orbital defence of the owner; a planet of the own faction shows the defence of the faction
// whose ships it flies, any other owner the Federation's.
std::string OrbitalDefencePicture(int32_t owner)
{
    // The order must match the faction numbers, because the owner is the index; entry 0 serves
    // owners outside the range.
    static const char* const pictures[] = {"Federation_spaceturret_scene.jpg", "Federation_spaceturret_scene.jpg",
                                           "OuterRim_spaceturret_scene.jpg", "Coalition_spaceturret_scene.jpg",
                                           "Dedivez_spaceturret_scene.jpg"};
    if (owner == Fac::OwnFaction) owner = Factions[Fac::OwnFaction][Fac::OwnSide];
    return pictures[owner >= Fac::Federation && owner <= Fac::Dedivez ? owner : 0];
}

// The rows must be complete before this call, since the screen is refreshed from them first.
// Callers read FleetBattleWon right after it returns.
void FightRaid()
{
    CombatScreens().RefreshFleetBattle();
    CombatScreens().ShowFleetBattleScreen();
}

// A lost ship gets its new chance; without one the game is over.
bool GameOverAfterRaid()
{
    // InPlay is tested again after the offer, because a ship gained there lets the raid go on to
    // its settlement. On true the game has been marked as ended and the travel screen closed, so
    // the caller must stop at once.
    if (PlayerShip[Ship::InPlay] != 0) return false;
    OfferNewChance();
    if (PlayerShip[Ship::InPlay] != 0) return false;
    GameEnded = 1;
    TravelScreens().Close();
    return true;
}

// Adds to a flag still running and counts a negative one as zero: 40 plus 120 days gives 160,
// while -5 plus 120 gives 120. Owners outside the faction table are ignored, which keeps the index
// within it.
void FlagCriminal(int32_t owner, int32_t days)
{
    if (owner < 0 || owner >= FactionSlots) return;
    int32_t& flag = Factions[owner][Fac::CriminalFlag];
    flag = std::max(0, flag) + days;
}

bool SystemBesieged(int32_t system)
{
    return StarSystems[system][Sys::Sieged] > 0;
}

// The fame is added before the status bars are refreshed so that they show the new figure.
void PayFameAndExperience()
{
    AddFame(RaidFame);
    TravelScreens().RefreshStatusBars();
    ShowExperienceMessage();
}

} // namespace

bool OfferPlanetRaid(const TDataRow& planet)
{
    if (!PlayerHasAbility(Ability::Plunder) || planet[Loc::RaidWait] > 0) return false;
    struct Prospect {
        const char* resistance;
        const char* reward;
    };
    // Indexed by planet class like the table in LevelsOf, and worded to match it: classes 2 and 3
    // share the resistance of defence level 2, classes 3 and 4 the reward of loot level 3.
    constexpr Prospect prospects[] = {{"an unknown", "unknown"}, {"a weak", "few"},         {"a formidable", "some"},
                                      {"a formidable", "great"}, {"a strong", "great"},     {"a very strong", "magnificient"},
                                      {"an unmatched", "legendary"}};
    const int32_t kind = planet[Loc::Kind];
    const Prospect& p = prospects[kind >= Sys::Agricultural && kind <= Sys::Capital ? kind : 0];
    const std::string picture = GetPlanetScenePicture(planet);
    const std::string text = std::string("Do you wish to attempt to raid and plunder this planet? You can expect ") +
                             p.resistance + " resistance and " + p.reward + " rewards.";
    // Answer 1 is the first button, "Yes"; any other answer leaves the planet alone and reports
    // that no raid took place.
    if (ShellScreens().AskWithPicture(picture, "Raid planet?", text, "Yes", "No") != 1) return false;
    RaidPlanet();
    return true;
}

void RaidPlanet()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    // The ship must be at a valid place, as both numbers index the location table below.
    if (system < 1 || system > LastSystem || location < 1 || location > LastLocation) return;
    TDataRow& planet = Locations[system][location];
    // Read before the fight and used again after it, so the criminal flag goes to the faction that
    // owned the planet when the raid began.
    const int32_t owner = planet[Loc::Owner];
    PrepareFleetBattle();
    CallHideoutPirates(system);
    // The planet's class sets the levels here, while a pirate base takes them from the type of its
    // system.
    const RaidLevels levels = LevelsOf(planet[Loc::Kind]);
    PlanetDefence(levels.defence, owner);
    AddSwarm(owner);

    PlayEncounterSound();
    ShellScreens().ShowPictureMessage(
        OrbitalDefencePicture(owner), "Orbital defense!",
        "As you start your descend into the planetary atmossphere you are attacked by the planet´s "
        "orbital defense force.");
    FightRaid();

    // A lost raid is punished before the game-over test, with 120 to 239 days. A result other than
    // 0 or 1 brings neither this flag nor any loot.
    if (FleetBattleWon == 0) {
        ShellScreens().ShowInformation("Flagged criminal!",
                                       "You have been flagged criminal for attempting to raid and plunder this "
                                       "planet. Wait until it wears off or hide at a pirate base!");
        FlagCriminal(owner, FlagDays + Random(FlagDays));
    }
    if (GameOverAfterRaid() || FleetBattleWon != 1) return;

    const std::string plunder = PayReward(Random(LootSpread) + levels.loot * LootUnit);
    // OfferPlanetRaid makes no new offer while this count is above zero. The planet is held by
    // reference, so the change goes straight into the location table.
    planet[Loc::RaidWait] += RaidWaitDays;
    ShellScreens().ShowExperienceMessageWithPicture("treasurer.jpg",
                                                    "You raid the planet´s capital city and - while wreaking "
                                                    "unbelievable havoc - you plunder " +
                                                        plunder + " $.");
    PayFameAndExperience();
    if (SystemBesieged(system)) {
        TDataRow& siege = StarSystems[system];
        // Loot level 5 brings the attacker 3 * 5 = 15 days.
        siege[Sys::SiegeDaysWonAttacker] += SiegeDaysPerLootLevel * levels.loot;
        siege[Sys::PlayerSiegeContributions] += 1;
        siege[Sys::LastContributionKind] = 1;
        ShellScreens().ShowInformation("War supported!",
                                       "The raiding of this planet brought the invaders one step closer to victory!");
    }
    ShellScreens().ShowInformation("Flagged criminal!",
                                   "You have been flagged criminal for raiding and plundering this planet. Wait "
                                   "until it wears off or hide at a pirate base!");
    // The random part grows with the loot: level 1 gives 120 to 239 days, as a lost raid does, and
    // level 5 gives 120 up to 119 * 5 + 120 = 715.
    FlagCriminal(owner, Random(FlagDays) * levels.loot + FlagDays);
}

// Follows the same course as RaidPlanet, but the player gets no criminal flag, whether the fight
// is won or lost, and no raid wait is set because a beaten base disappears.
void RaidPirateBase()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    if (system < 1 || system > LastSystem || location < 1 || location > LastLocation) return;
    PrepareFleetBattle();
    const RaidLevels levels = LevelsOf(StarSystems[system][Sys::Type]);
    SetFleetRow(EnemyFleet[FirstFleetRow], Fac::Pirates, FleetClass::PirateBase, SpaceStation);
    // The base holds the first row and its escorts start in the next. At defence level 1 it fights
    // alone.
    switch (levels.defence) {
    case 2: FillRaidRows(FirstFleetRow + 1, {P4}, Fac::Pirates); break;
    case 3: FillRaidRows(FirstFleetRow + 1, {P4, P3}, Fac::Pirates); break;
    case 4: FillRaidRows(FirstFleetRow + 1, {P4, P4}, Fac::Pirates); break;
    case 5: FillRaidRows(FirstFleetRow + 1, {P4, P4, P4}, Fac::Pirates); break;
    default: break;
    }

    PlayEncounterSound();
    ShellScreens().ShowPictureMessage(
        "Pirate_base_scene.jpg", "Base raid!",
        "As you move your ship into battle position you take the pirates by surprise, but as your first "
        "shots hit the shields they scramble to their ships.");
    FightRaid();
    if (GameOverAfterRaid() || FleetBattleWon != 1) return;

    // The whole sum is halved, random part included: level 4 pays from 400000 to 449999.
    const std::string reward = PayReward((Random(LootSpread) + levels.loot * LootUnit) / 2);
    ShellScreens().ShowExperienceMessageWithPicture(
        "treasurer.jpg", "For the destruction of the pirate hideout you receive a reward of " + reward + " $.");
    PayFameAndExperience();
    // Here the siege gains days without being counted among the player's contributions.
    if (SystemBesieged(system)) {
        StarSystems[system][Sys::SiegeDaysWonAttacker] += SiegeDaysPerLootLevel * levels.loot;
        ShellScreens().ShowInformation(
            "War supported!", "The raiding of this pirate outpost brought the invaders one step closer to victory!");
    }
    // The base is removed before the system is redrawn, so the new view is drawn without it. This
    // point is reached after a victory; every other outcome has returned above and leaves the base
    // standing.
    Locations[system][location][Loc::Exists] = 0;
    DrawSystemView(1, system);
}

/*
 * Carries out an attack on a ship picked on the sensors, from the warning to the consequences.
 * AttackRadarContact sets up the combat, has it fought and, if the enemy is gone, settles siege,
 * bounty, mission, tyranny and piracy in that order. The settling works from a copy of the
 * contact's row together with the shared EnemyShip record, so it must run before another combat is
 * set up. A day passes whichever way the fight ends.
 */
#include "travel/SensorAttack.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "simulation/DayStep.h"
#include "simulation/Encounters.h"
#include "simulation/MissionKinds.h"
#include "simulation/MissionProgress.h"
#include "simulation/TravelEncounter.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/PatrolScan.h"
#include "travel/SensorScan.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>

namespace {

// Differs from 0, which AttackRadarContact writes for civilian ships with a speciality.
constexpr int32_t NoReinforcements = -1;
constexpr int32_t WonDaysPerBlow = 10;
constexpr int32_t WantedBountyFactor = 2;
constexpr int32_t BountyHuntFame = 2400;
constexpr int32_t TyrantLoyaltyLoss = 15;
constexpr int32_t PiracyChance = 65;
constexpr int32_t DisguisedPiracyChance = 32;
constexpr int32_t FlagDays = 120;
constexpr int32_t FlagDaysRandom = 120;

int32_t PlayerFaction() { return Player[PlayerF::Faction]; }

// Adds won days in the besieged system to the player's side of its siege or to the other one. The
// player's side is the attacker's when his faction leads the attack, else the defender's.
void AwardWonDays(TDataRow& system, bool playerSide, int32_t days)
{
    // The two flags are compared, not combined. If the player attacks and the blow harms his side,
    // true and false differ and the defender gains; if he defends and harms his side, both are
    // false and the attacker gains.
    const bool playerAttacks = system[Sys::SiegeAttacker] == PlayerFaction();
    SatAddTo(system[playerSide == playerAttacks ? Sys::SiegeDaysWonAttacker : Sys::SiegeDaysWonDefender], days);
}

// A war target struck in a besieged system. Its second blow goes to the side of the first.
void SettleWarTarget(const TDataRow& contact, TDataRow& system)
{
    const bool hiddenBase = contact[Radar::ShipClass] == Radar::HiddenBaseClass;
    if (contact[Radar::Faction] != PlayerFaction()) {
        // A war target is worth 2 * 10 = 20 won days, twice a supply ship. Only this branch counts
        // as a contribution of the player to the siege.
        AwardWonDays(system, true, 2 * WonDaysPerBlow);
        SatAddTo(system[Sys::PlayerSiegeContributions], 1);
        system[Sys::LastContributionKind] = 1;
        ShellScreens().ShowInformation(
            "War supported!", hiddenBase
                                  ? "The destruction of the hidden base has tremendously tipped the balance of the "
                                    "battle in favor of your faction!"
                                  : "The destruction of this vessel has brought your faction one step closer to "
                                    "victory!");
    } else {
        AwardWonDays(system, false, 2 * WonDaysPerBlow);
        ShellScreens().ShowInformation(
            "Traitor!", hiddenBase ? "The vile destruction of a fellow hidden base has greatly damaged the "
                                     "war efforts of your faction!"
                                   : "The vile destruction of this vessel has compromised the war efforts "
                                     "of your faction!");
    }
}

// Worth 10 won days, for the player's side or against it depending on whose supplies were lost.
// Unlike a war target, it leaves the player's count of contributions alone.
void SettleSupplyShip(const TDataRow& contact, TDataRow& system)
{
    if (contact[Radar::Faction] != PlayerFaction()) {
        AwardWonDays(system, true, WonDaysPerBlow);
        ShellScreens().ShowInformation("Military supplies!",
                                       "This vessel was transporting important military supplies for the "
                                       "enemy. Your success brings your faction one step closer to victory.");
    } else {
        AwardWonDays(system, false, WonDaysPerBlow);
        ShellScreens().ShowInformation("Traitor!",
                                       "This vessel was transporting important military supplies for your faction. The "
                                       "destruction hurts your war efforts.");
    }
}

void SettleSiege(const TDataRow& contact)
{
    TDataRow& system = StarSystems[PlayerShip[Ship::System]];
    // Outside a siege, war targets and supply ships have no effect on the system.
    if (system[Sys::Sieged] <= 0) return;
    const int32_t speciality = contact[Radar::Speciality];
    if (contact[Radar::Kind] == Radar::KindMilitary && speciality == Radar::WarTarget) SettleWarTarget(contact, system);
    if (contact[Radar::Kind] == Radar::KindCivilian && speciality == Radar::MilitarySupplies)
        SettleSupplyShip(contact, system);
}

// The reward shows over the sensors, which then close: what follows shows over the travel screen.
std::string PayBounty(int32_t factor)
{
    // The ship class comes from the combat's record, which still describes the beaten enemy. With
    // factor 2, a ship worth 500 pays 1000. The amount is returned as text for the caller's own
    // message.
    const std::string paid = PayReward(GetShipBounty(EnemyShip[Ship::ShipClass]) * factor);
    ShowExperienceMessage("You receive a reward of $ " + paid + " for the destruction of this vessel. Well done!");
    TravelScreens().CloseSensorScreen();
    return paid;
}

// A ship with an ordinary bounty pays once and a wanted one double. A wanted ship that is also the
// mission's target still pays, but its extra notice is left out because the mission brings its own
// message.
void SettleBounty(const TDataRow& contact, bool missionTarget)
{
    if (contact[Radar::Kind] != Radar::KindPirate) return;
    if (contact[Radar::Speciality] == Radar::PirateBounty) PayBounty(1);
    if (contact[Radar::Speciality] != Radar::PirateWanted) return;
    const std::string paid = PayBounty(WantedBountyFactor);
    if (!missionTarget)
        ShellScreens().ShowInformation("Bounty!", "There has been a special bounty of $ " + paid +
                                                      " put on this vessel. Congratulations!");
}

// Called only if the destroyed ship was the mission's target. For a bounty mission that means
// success, for an abduction failure, since the man had to be taken alive.
void SettleMission()
{
    switch (ActiveMission[Mission::Kind]) {
    case MissionKind::Bounty:
        CompleteActiveMission("You have completed your mission and receive a reward of $", true, BountyHuntFame, true);
        break;
    case MissionKind::Abduction:
        // The mission is struck off first, so the redraws and the message that follow already find
        // none active.
        ActiveMission[Mission::Present] = 0;
        TradeScreens().HideMissionStatusWindow();
        TravelScreens().RefreshStatusBars();
        ShellScreens().ShowInformation("Mission failed!",
                                       "You have failed your mission! You were supposed to abduct him alive - not "
                                       "to blow up his ship!");
        break;
    default: break;
    }
}

void SettleTyranny()
{
    // The loss of 15 reaches all existing systems of the player's own faction, not just the one
    // where the ship was destroyed.
    for (int32_t s = 1; s <= LastSystem; ++s) {
        TDataRow& system = StarSystems[s];
        if (system[Sys::Exists] > 0 && system[Sys::Owner] == Fac::OwnFaction)
            system[Sys::Loyalty] -= TyrantLoyaltyLoss;
    }
    ShellScreens().ShowInformation(
        "Tyran", "While as an unchallenged ruler you can do as you please, the loyalty of your people "
                 "drops significantly.");
}

// Attacking a peaceful ship is piracy: one of the player's own faction (his own faction's rule
// excepted), any faction's when he has none, or one of a faction his is not at war with.
bool IsPiracy(int32_t shipFaction)
{
    const int32_t kind = EnemyShip[Ship::EnemyKind];
    const int32_t own = PlayerFaction();
    // Rules out faction numbers outside the tables before the war entry is read. SettlePiracy
    // relies on this too, as it indexes the faction tables without a check of its own.
    if ((kind != Radar::KindCivilian && kind != Radar::KindMilitary) || shipFaction < 0 || shipFaction > LastFaction ||
        own < 0 || own > LastFaction)
        return false;
    if (shipFaction == own) return own != Fac::OwnFaction;
    if (own == 0) return shipFaction != 0;
    return Factions[own][Fac::AtWar(shipFaction)] == 0;
}

// The advanced disguise is tested first, so a captain with both abilities gets the better one. Its
// chance is 65 / 4 = 16 in whole numbers, against 32 for the simple disguise and 65 with none.
int32_t PiracyDetectionChance()
{
    if (PlayerHasAbility(Ability::AdvancedDisguise)) return PiracyChance / 4;
    if (PlayerHasAbility(Ability::Disguise)) return DisguisedPiracyChance;
    return PiracyChance;
}

void SettlePiracy(int32_t shipFaction)
{
    // A roll above the chance escapes: with a chance of 65, a roll of 66 goes unrecognized and a
    // roll of 65 is caught.
    if (Random(100) > PiracyDetectionChance()) {
        ShellScreens().ShowInformation("Unrecognized!",
                                       "Although you committed an act of piracy you are able to escape unrecognized.");
        return;
    }
    ShellScreens().ShowInformation(
        "Flagged criminal!",
        "You\u00b4ve engaged in an act of piracy and by doing that comitted a crime. You are wanted for "
        "charges in the " +
            FactionNames[shipFaction][Fac::TextLongName] +
            ". Wait until the criminal flag wears off or hide at a pirate base!");
    int32_t& flag = Factions[shipFaction][Fac::CriminalFlag];
    // Further crimes lengthen the flag. With 30 left and a roll of 50 it becomes 30 + 120 + 50 =
    // 200. A value below zero counts as zero, so it cannot shorten the new term.
    flag = std::max(0, flag) + FlagDays + Random(FlagDaysRandom);
    GiveFirstHideoutTip();
}

// What the end of the attacked ship brings, in this order.
void SettleDestroyedContact(const TDataRow& contact, bool missionTarget)
{
    const int32_t shipFaction = contact[Radar::Faction];
    SettleSiege(contact);
    SettleBounty(contact, missionTarget);
    if (missionTarget) SettleMission();
    if (PlayerFaction() == Fac::OwnFaction && shipFaction == Fac::OwnFaction) SettleTyranny();
    if (IsPiracy(shipFaction)) SettlePiracy(shipFaction);
}

} // namespace

// Returns false if no fight took place, because the contact is out of range or the player backed
// out, and in that case nothing has changed. True means that the fight is over and the day has
// advanced.
bool AttackRadarContact(int32_t contact)
{
    if (contact < 1 || contact > LastRadarContact) return false;
    TDataRow& row = RadarContacts[contact];
    const int32_t shipClass = row[Radar::ShipClass];
    const int32_t faction = row[Radar::Faction];
    // Only a ship of a larger size class brings up the question. One of equal size is attacked at
    // once.
    if (PlayerSizeClass() < GetShipSizeClass(shipClass) &&
        !ShellScreens().AskYesNo(
            "Danger!", "The ship you are about to attack is bigger than your ship and this will be a very tough "
                       "fight. Still attack?"))
        return false;

    // Found out before the fight, while the contact's row is still marked present, and kept for
    // the settling.
    const bool missionTarget = IsMissionTargetContact(contact);
    AttackedRadarContact = contact;
    StartShipCombat(shipClass, faction, row[Radar::Kind], row[Radar::Level]);
    // Neither the encounter's announcement nor its event intro touches the reinforcements.
    if (faction == PlayerFaction()) PlayerShip[Ship::ReinforcementCountdown] = NoReinforcements;
    // Comes after the rule for the player's own faction and touches a different record: that one
    // sets the player's countdown, this one the enemy's. Both are set after the combat's setup and
    // before the fight.
    if (row[Radar::Kind] == Radar::KindCivilian && row[Radar::Speciality] > Radar::Ordinary)
        EnemyShip[Ship::ReinforcementCountdown] = 0;
    CombatDecisionsInForce().fightEncounter(HostileEncounterAnnouncement(shipClass, faction));

    // The contact leaves the sensors even if the enemy survived. The row is then copied, so that
    // the settling does not depend on what the calls in between do to the table.
    row[Radar::Present] = 0;
    const TDataRow attacked = row;
    // An enemy still in play means there is nothing to settle, and the question is whether the
    // player has lost his ship.
    if (EnemyShip[Ship::InPlay] != 0) {
        EndGameIfShipLost();
    } else {
        // The blips are redrawn first, so the destroyed ship is gone from the radar before the
        // messages appear.
        TravelScreens().PlaceRadarBlips();
        SettleDestroyedContact(attacked, missionTarget);
    }
    AdvanceDay();
    return true;
}

/*
 * Carries out the player's choices in a fleet battle and decides when it is over. The player
 * either fights the selected enemy in a full ship combat or sends an escort into a duel, which
 * OrderSelectedShipToAttack checks and FleetDuelTick plays out one exchange at a time. Both ways
 * work on the selected rows of PlayerFleet and EnemyFleet, mark a destroyed ship as no longer
 * present and add to the counters for the victory grade. EvaluateFleetBattle then looks for a win
 * or a loss and closes the battle through EndBattle.
 */
#include "combat/FleetBattleActions.h"

#include "audio/SoundService.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/FleetBattle.h"
#include "shell/MessageBoxService.h"
#include "simulation/ShipLoss.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/records/FactionRecord.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>

namespace {

using namespace FleetRole;

constexpr int32_t EnemyLevelBase = 2;   // a personal attack meets an enemy of level 2 or 3
constexpr int32_t EnemyLevelSpread = 2;
constexpr int32_t AttackRecovery = 4;   // a won personal attack gives back a quarter of the shields
constexpr int32_t DuelRecovery = 8;     // ordering a duel an eighth
// The limits are compared with <=, so this one covers rolls 0 to 70, which is 71 in 100.
constexpr int32_t EscortHitLimit = 70;
constexpr int32_t EscortCriticalLimit = 25;
constexpr int32_t EscortCriticalFactor = 6;
constexpr int32_t EnemyHitLimit = 50;
constexpr int32_t MissileHitLimit = 30;
constexpr int32_t EnemyCriticalLimit = 10;
constexpr int32_t EnemyCriticalFactor = 3;
// Far above any other hit in a duel: the strongest enemy base is 112, which gives at most 1679, or
// 5037 when tripled.
constexpr int32_t MissileDamage = 100000;
constexpr int32_t CivilianDivisor = 6;
constexpr int32_t LargestSizeClass = 5;
constexpr int32_t RechargeSuccessChance = 61;
constexpr int32_t DecisiveLossFactor = 5;
constexpr int32_t DecisiveSiegeDays = 30;

const char* const NoTargetText = "You have not yet selected a target to attack! To do so click on one of the red "
                                 "symbols in the mid part of the screen.";

// The flagship's maximum also depends on its engine and cargo upgrade, while the fleet rows use
// the plain class value.
int32_t PlayerMaxShields()
{
    return GetMaxShields(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType], PlayerShip[Ship::CargoUpgrade]);
}

// Gives back a fraction of the maximum, not of what is missing, and stops at the maximum. With a
// maximum of 1000 and a divisor of 4, shields of 300 rise to 550 and shields of 900 to 1000.
void RestorePlayerShields(int32_t divisor)
{
    const int32_t max = PlayerMaxShields();
    PlayerShip[Ship::Shields] = std::min(max, PlayerShip[Ship::Shields] + max / divisor);
}

// Indexed by role, from 50 for a station down to 10 for an escort. The flagship and unknown roles
// get 0, as they take no part in duels.
int32_t DuelBaseOfRole(int32_t role)
{
    constexpr int32_t bases[] = {0, 50, 30, 20, 10};
    return role >= SpaceStation && role <= Escort ? bases[role] : 0;
}

// A carrier's wings add half again, and half once more against a single ship of the largest size.
int32_t WithCarrierBonus(int32_t base, int32_t shooterClass, int32_t targetClass)
{
    // The second half is taken from the raised base, with fractions dropped: 30 becomes 45, and 67
    // against a single ship of size 5.
    if (GetShipClassValue(shooterClass, ShipAttr::Carrier) != 1) return base;
    base += base / 2;
    if (GetShipClassValue(targetClass, ShipAttr::SizeClass) == LargestSizeClass &&
        GetShipClassValue(targetClass, ShipAttr::Formation) == 0)
        base += base / 2;
    return base;
}

// Base 20 gives 100 to 299, so a hit does at least a third of the possible maximum.
int32_t DuelDamage(int32_t base)
{
    return Random(10 * base) + 5 * base;
}

// The starbase holds out until every other enemy is gone; a pirate base has no such cover.
bool StarbaseCovered(int32_t row)
{
    // Goes by the class and not the role, because a pirate base can have the SpaceStation role
    // too. The search below starts at row 2 since the starbase stands in row 1.
    if (EnemyFleet[row][FleetShip::ShipClass] != FleetClass::Starbase) return false;
    for (int32_t other = FirstFleetRow + 1; other <= LastFleetRow; ++other)
        if (EnemyFleet[other][FleetShip::Present] != 0) return true;
    return false;
}

// Returns true after telling the player. It reads the selected enemy row, so callers first make
// sure that an enemy is selected.
bool RefuseCoveredStarbase()
{
    if (!StarbaseCovered(SelectedEnemyShip)) return false;
    ShellScreens().ShowInformation(
        "N/A", "You cannot attack the spacestation at this time. You first have to destroy all other enemy "
               "ships.");
    return true;
}

bool AnyEnemyLeft()
{
    for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row)
        if (EnemyFleet[row][FleetShip::Present] != 0) return true;
    return false;
}

// Sets the result before closing the screen, so whatever runs on the close already finds the
// battle over and its outcome known.
void EndBattle(uint8_t won)
{
    FleetBattleOver = 1;
    FleetBattleWon = won;
    CombatScreens().CloseFleetBattleScreen();
}

void AnnounceVictory()
{
    const int32_t system = PlayerShip[Ship::System];
    // The range is tested first, which keeps the siege lookup inside StarSystems. Without a siege
    // there the victory is not graded and does not touch the war.
    if (system < 1 || system > LastSystem || StarSystems[system][Sys::Sieged] <= 0) {
        ShellScreens().ShowInformation("Victory!", "The enemy fleet was destroyed.");
        return;
    }
    // Decisive means that the score is more than five times the losses. With a score of 20, losses
    // of 3 are decisive (15) and losses of 4 are not (20).
    if (DecisiveLossFactor * FleetBattleLosses >= FleetBattleScore) {
        ShellScreens().ShowInformation("Average victory!",
                                       "Under your leadership the enemy fleet was destroyed, but it wasn´t a "
                                       "decisive victory, which could have greatly influenced the war.");
        return;
    }
    ShellScreens().ShowInformation("Decisive victory!",
                                   "Congratulations! Your fleet defeated the enemy fleet decisively and greatly "
                                   "influenced the outcome of the war!");
    TDataRow& siege = StarSystems[system];
    // The days go to the attacker's account when the player's faction leads the siege, in any
    // other case to the defender's. They are added to what is there, so several victories add up.
    const bool playerAttacks = siege[Sys::SiegeAttacker] == Player[PlayerF::Faction];
    siege[playerAttacks ? Sys::SiegeDaysWonAttacker : Sys::SiegeDaysWonDefender] += DecisiveSiegeDays;
}

// A destroyed row of either side leaves the duel and the selection.
void DestroyInDuel(TDataRow& row, int32_t& selection, int32_t& counter)
{
    // The caller chooses the counter: the score for an enemy, the losses for an escort. A lost
    // battleship adds 3, an escort 1.
    counter += FleetRoleValue(row[FleetShip::Role]);
    PlayShipExplosionSound();
    // Must come before EvaluateFleetBattle, which counts the present rows to see whether the enemy
    // is beaten.
    row[FleetShip::Present] = 0;
    selection = 0;
    EvaluateFleetBattle();
    CombatScreens().RefreshFleetBattle();
}

} // namespace

int32_t EscortDuelBase(const TDataRow& escort, const TDataRow& target)
{
    int32_t base = DuelBaseOfRole(escort[FleetShip::Role]);
    // Civilian ships count for a sixth, rounded down: battleship 30 to 5, cruiser 20 to 3, escort
    // 10 to 1. The carrier bonus is added after that.
    if (GetShipClassValue(escort[FleetShip::ShipClass], ShipAttr::Role) == CivilianRole) base /= CivilianDivisor;
    return WithCarrierBonus(base, escort[FleetShip::ShipClass], target[FleetShip::ShipClass]);
}

// Has no reduction for civilian ships. For a cruise missile FleetDuelTick replaces the resulting
// damage with a fixed one.
int32_t EnemyDuelBase(const TDataRow& enemy, const TDataRow& escort)
{
    return WithCarrierBonus(DuelBaseOfRole(enemy[FleetShip::Role]), enemy[FleetShip::ShipClass],
                            escort[FleetShip::ShipClass]);
}

void AttackTargetYourself()
{
    if (SelectedEnemyShip < 1) {
        ShellScreens().ShowInformation("No target", NoTargetText);
    } else if (!RefuseCoveredStarbase()) {
        TDataRow& row = EnemyFleet[SelectedEnemyShip];
        const int32_t shipClass = row[FleetShip::ShipClass];
        const int32_t faction = row[FleetShip::Faction];
        EnemyShip[Ship::ShipClass] = shipClass;
        EnemyShip[Ship::Faction] = faction;
        StartShipCombat(shipClass, faction, EnemyKind::Military, Random(EnemyLevelSpread) + EnemyLevelBase);
        // Set after StartShipCombat so that damage the enemy took in earlier duels carries over
        // into this fight.
        EnemyShip[Ship::Shields] = row[FleetShip::Shields];
        // A faction number outside the table leaves the short name empty instead of reading past
        // the end.
        const std::string shortName =
            faction >= 0 && faction < FactionSlots ? FactionNames[faction][Fac::TextShortName] : "";
        EncounterAnnouncement announcement{
            EncounterAnnouncement::Box::Encounter, GetFactionShipPicture(shipClass, faction) + "_Scene.jpg",
            "Hostile encounter!", shortName + " " + GetShipClassName(shipClass),
            "\"Alert! All hands to battle-stations. Hostile spaceship ahead and closing in. Ready to engage...\""};
        announcement.travelScreenMakesWay = false;
        // The lines below read the outcome from GameEnded and EnemyShip, so the fight has to be
        // finished when this call returns.
        CombatDecisionsInForce().fightEncounter(announcement);
        // "Quit game?" answered yes on the combat screen ends the battle with the game.
        if (GameEnded == 1) return EndBattle(0);
        // An enemy still in play keeps its row and stays selected, and neither score nor shields
        // are given.
        if (EnemyShip[Ship::InPlay] == 0) {
            FleetBattleScore += FleetRoleValue(row[FleetShip::Role]);
            row[FleetShip::Present] = 0;
            SelectedEnemyShip = 0;
            RestorePlayerShields(AttackRecovery);
            CombatScreens().RefreshFleetBattle();
        }
    }
    // Reached after a refusal as well as after a fight. It also catches the case that the player's
    // own ship was lost.
    EvaluateFleetBattle();
}

// Returns true when a duel may begin. FleetDuelTick uses both selections without checking them, so
// it must not be started after a false.
bool OrderSelectedShipToAttack()
{
    if (SelectedOwnShip < 1) {
        ShellScreens().ShowInformation(
            "Who?", "You have not yet selected which ship of your escort should attack. To do so click on "
                    "one of the blue symbols in the mid part of the screen.");
        return false;
    }
    const TDataRow& own = PlayerFleet[SelectedOwnShip];
    // An emptied row also has role 0, the number of the flagship, so Present has to be tested as
    // well.
    if (own[FleetShip::Present] != 0 && own[FleetShip::Role] == Flagship) {
        ShellScreens().ShowInformation("Not an escort",
                                       "The blue ship symbol you have selected is your own ship. To lead an attack "
                                       "yourself please use the \"Attack target yourself\" button.");
        return false;
    }
    if (SelectedEnemyShip < 1) {
        ShellScreens().ShowInformation("No target", NoTargetText);
        return false;
    }
    if (RefuseCoveredStarbase()) return false;
    // Comes after all refusals, so an order that is turned down restores nothing. With a maximum
    // of 800 each accepted order gives 100.
    RestorePlayerShields(DuelRecovery);
    CombatScreens().RefreshFleetBattle();
    return true;
}

// One exchange of fire. The enemy shoots back even if the escort's shot has just used up its
// shields, so both can fall in the same tick. Returns false as soon as one of them is gone, which
// ends the duel.
bool FleetDuelTick()
{
    PlayGunsSound();
    // Both references are bound to their rows here and stay valid when a selection is set to 0
    // further down.
    TDataRow& escort = PlayerFleet[SelectedOwnShip];
    TDataRow& enemy = EnemyFleet[SelectedEnemyShip];

    int32_t damage = DuelDamage(EscortDuelBase(escort, enemy));
    int32_t roll = Random(100);
    // Rolls 0 to 25 do six times the damage, 26 to 70 the plain damage, and higher rolls miss. A
    // cruiser without carrier bonus does 100 to 299, or 600 to 1794 on a critical hit.
    if (roll <= EscortHitLimit) enemy[FleetShip::Shields] -= roll <= EscortCriticalLimit ? damage * EscortCriticalFactor : damage;

    const bool missile = enemy[FleetShip::ShipClass] == FleetClass::CruiseMissile;
    damage = DuelDamage(EnemyDuelBase(enemy, escort));
    roll = Random(100);
    // A missile hits on 0 to 30. Other enemies hit on 0 to 50, with triple damage on 0 to 10.
    if (roll <= (missile ? MissileHitLimit : EnemyHitLimit)) {
        if (missile) {
            // The missile spends itself on the escort.
            damage = MissileDamage;
            enemy[FleetShip::Present] = 0;
            SelectedEnemyShip = 0;
        } else if (roll <= EnemyCriticalLimit) {
            damage *= EnemyCriticalFactor;
        }
        escort[FleetShip::Shields] -= damage;
    }
    CombatScreens().UpdateFleetShieldBars();

    bool goesOn = true;
    // An empty selection (a spent missile) counts as a destroyed row.
    if (EnemyFleet[SelectedEnemyShip][FleetShip::Shields] <= 0) {
        goesOn = false;
        DestroyInDuel(EnemyFleet[SelectedEnemyShip], SelectedEnemyShip, FleetBattleScore);
    }
    // Tested separately from the enemy, not as an alternative, so that an escort falling together
    // with its target is removed too.
    if (escort[FleetShip::Shields] <= 0) {
        goesOn = false;
        DestroyInDuel(escort, SelectedOwnShip, FleetBattleLosses);
    }
    return goesOn;
}

void EmergencyShieldRecharge()
{
    if (PlayerShip[Ship::EmergencyRechargeUsed] != 0) {
        ShellScreens().ShowInformation(
            "N/A", "You can only use the emergency shield recharge once in a battle (the radiation would "
                   "kill anyone on board)!");
        return;
    }
    if (!ShellScreens().AskYesNo("Emergency recharge?",
                                 "An emergency shield recharge is very dangerous. The radiation might kill "
                                 "crew members. Still recharge?"))
        return;
    // Shields and the used mark are set before the roll, so a breach still leaves the shields full
    // and uses up the one recharge of this battle.
    PlayerShip[Ship::Shields] = PlayerMaxShields();
    PlayerShip[Ship::EmergencyRechargeUsed] = 1;
    CombatScreens().RefreshFleetBattle();
    // Rolls 0 to 60 pass without harm.
    if (Random(100) < RechargeSuccessChance) {
        ShellScreens().ShowInformation("Success!",
                                       "You successfully recharge your shields. Some crew members are reporting to be "
                                       "sick, but the higher radiation has caused no permanent injuries.");
        return;
    }
    // Each group is halved on its own and rounded down: 7 becomes 3, and a single man is lost.
    for (int field : {Ship::Crewmen, Ship::Officers, Ship::Marines, Ship::Pirates}) PlayerShip[field] /= 2;
    ShellScreens().ShowInformation(
        "Reactor breach!",
        "While you are able to recharge your shields a reactor breach kills many of your crew members.");
}

// Counts as a battle not won. It goes straight to EndBattle, so no grade is given and no new
// chance is offered.
void RetreatFromFleetBattle()
{
    if (!ShellScreens().AskYesNo("Retreat?", "Do you really wish to retreat?")) return;
    EndBattle(0);
}

// Called after each attack and each destroyed row. Does nothing while both sides can go on. The
// enemy fleet is tested before the player's ship, so if both are gone the battle still counts as
// won.
void EvaluateFleetBattle()
{
    // Both ships of a duel can fall in the same exchange: the battle is graded once.
    if (FleetBattleOver == 1) return;
    if (!AnyEnemyLeft()) {
        FleetBattleScore += FleetRoleValue(EnemyFleet[SelectedEnemyShip][FleetShip::Role]);
        AnnounceVictory();
        EndBattle(1);
    } else if (PlayerShip[Ship::InPlay] == 0) {
        ShellScreens().ShowInformation("Your fleet destroyed!", "Your fleet has been destroyed. You have failed!");
        EndBattle(0);
    }
    // The fate of the player's ship is settled apart from the battle's result. OfferNewChance may
    // bring the ship back into play, which is why the same test follows it; if the ship is still
    // out, the game ends.
    if (PlayerShip[Ship::InPlay] != 0) return;
    OfferNewChance();
    if (PlayerShip[Ship::InPlay] != 0) return;
    GameEnded = 1;
    TravelScreens().Close();
}

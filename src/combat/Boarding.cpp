// "Boarding ship": the boarding crew crosses over and the crew combat decides the enemy ship's fate.
// "Short circuit" only raises the boarding chance.
#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatMessages.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerActionFrame.h"
#include "combat/PlayerSkillFamilies.h"
#include "crew/CrewCombat.h"
#include "crew/CrewScreenService.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

constexpr int32_t BoardingShuttle = 5;  // cargo-bay upgrade
constexpr int32_t CorvetteSize = 2;
constexpr int32_t FighterSize = 1;
constexpr int32_t BaseChance = 40;
constexpr int32_t PirateBonus = 20;
constexpr int32_t ShortCircuitBonus = 20;
constexpr int32_t MostChance = 90;
// Added to the player's own droids for one fight; DroidsAfterLoan settles them afterwards.
constexpr int32_t LentDroids = 6;
const char* const LogPrefix = "Boarding... - ";

// The reason the enemy ship cannot be boarded now; nullptr when it can.
const char* Refusal()
{
    // One of the three is enough: the shuttle upgrade, a corvette-sized ship of the player's own,
    // or at least one pirate.
    if (PlayerShip[Ship::CargoUpgrade] != BoardingShuttle &&
        GetShipSizeClass(PlayerShip[Ship::ShipClass]) != CorvetteSize && PlayerShip[Ship::Pirates] <= 0)
        return "To board an enemy ship you first have to upgrade your cargo bay to boarding shuttles or hire a pirate "
               "crew.";
    const int32_t enemyClass = EnemyShip[Ship::ShipClass];
    if (enemyClass == StarbaseClass || GetShipClassValue(enemyClass, ShipAttr::Formation) != 0 ||
        GetShipSizeClass(enemyClass) == FighterSize)
        return "Squadrons of ships, fighters, missiles or bases cannot be boarded.";
    const int32_t enemyMaxShields =
        GetMaxShields(enemyClass, EnemyShip[Ship::EngineType], EnemyShip[Ship::CargoUpgrade]);
    const bool stunned = FindPlayerEffect(Skill::Emp) > 0 || FindPlayerEffect(Skill::Emp2) > 0;
    // Whole-number division sets the limit: with 90 maximum shields it is 22, so 22 passes and 23
    // is refused unless an EMP effect is found.
    if (EnemyShip[Ship::Shields] > enemyMaxShields / 4 && !stunned)
        return "Boarding requires the enemy ship to be immobile (e.g. EMPed) OR alternatively the enemy shields to "
               "drop below 25%.";
    return nullptr;
}

// Logs a line for each bonus it adds, so call it once per attempt. Pirates and short circuit
// together give 40 + 20 + 20 = 80, which the cap of 90 leaves as it is.
int32_t BoardingChance()
{
    int32_t chance = BaseChance;
    if (PlayerShip[Ship::Pirates] > 0) {
        chance += PirateBonus;
        LogPlayerLine("Your pirate crewmembers increase the chance of a successful boarding attempt...");
    }
    if (PlayerCombatSkills[Skill::ShortCircuit] > 0) {
        chance += ShortCircuitBonus;
        LogPlayerLine("Your \"Short circuit\" skill increases the chance of a successful boarding attempt...");
    }
    return std::min(chance, MostChance);
}

void BoardEnemyShip()
{
    PlayCrewCombatMusic();
    LogPlayerLine("Boarding - You attempt to board the enemy ship.");
    // Taken before the loan, because the settlement and the repair both measure against the
    // player's own droids. With 4 of his own and the loan, 10 go into the fight.
    const int32_t droidsBefore = PlayerShip[Ship::BattleDroids];
    const bool lent = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::Special) == ShipSpecial::BattleDroids;
    if (lent) PlayerShip[Ship::BattleDroids] += LentDroids;
    PrepareBoardingFight();
    CrewDecisionsInForce().fightCrewCombat();
    int32_t& droids = PlayerShip[Ship::BattleDroids];
    // The loan is settled before the comparison below; otherwise 5 droids left of 4 + 6 would
    // count as no loss.
    if (lent) droids = DroidsAfterLoan(droids, droidsBefore, BoardingDroidGains());
    if (droids >= droidsBefore) return;
    LogPlayerLine("You were able to repair some of your disabled battle droids.");
    droids = RepairedDroids(droids, droidsBefore);
}

} // namespace

void ResolveBoarding(int32_t skill)
{
    if (skill == Skill::ShortCircuit) {
        ShellScreens().ShowInformation("Short circuit",
                                       "This skill does not need to be activated. It increases the chance that the "
                                       "enemy ship can be successfully boarded.");
        return;
    }
    const int32_t cost = GetPlayerSkillApCost(Skill::BoardingShip);
    // Payment comes first, so a refusal below has to give the same cost back, while a failed
    // boarding roll keeps it.
    if (!PayPlayerActionPoints(cost)) return;
    if (const char* reason = Refusal()) {
        PlayerShip[Ship::ActionPoints] += cost;
        RefusePlayerAction("N/A", reason, LogPrefix);
        return;
    }
    // This call draws a variant from the random generator before the boarding roll does, so moving
    // it behind the roll changes the outcome of a seeded game.
    PlayFlySound();
    CombatScreens().UpdateAbilityBar();
    // The roll is 1 to 100 and must lie below the chance: at 40, rolls 1 to 39 succeed.
    if (Random(100) + 1 < BoardingChance())
        BoardEnemyShip();
    else
        PostPlayerMessage("Boarding... !!",
                          "Your crews attempt to board the enemy ship with the boarding shuttle fails.", LogPrefix);
}

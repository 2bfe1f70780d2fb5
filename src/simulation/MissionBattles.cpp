/*
 * Runs the fights of an accepted mission, ship against ship or fleet against fleet, and reports
 * victory as a bool. Both take the opponent from ActiveMission. The encounter sets up the combat
 * before it is announced, while the fleet battle is announced before the fleets are built; both
 * read the result from global state after the screen call has returned. Fleet sizes come from the
 * siege in the ship's system or from the mutual war values in Factions.
 */
#include "simulation/MissionBattles.h"

#include "audio/SoundService.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/FleetBattle.h"
#include "shell/MessageBoxService.h"
#include "simulation/MissionKinds.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/TutorialService.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace {

using namespace MissionKind;

constexpr int32_t EnemyLevels = 3;
constexpr int32_t LastStepBeforeCombatLesson = 12;
constexpr int32_t LastStepBeforeAfterCombatLesson = 20;
constexpr int32_t MissionFleetBattleKind = 0;  // neither a starbase nor a carrier attack

// The announcement of each war mission's fleet, Blitzkrieg to Raiding.
constexpr const char* FleetBattleTexts[] = {
    "As you come closer to the enemy homeworld you are joined by a small fleet of allied ships. There are some "
    "defenders scrambling from the orbit to prevent the bombardement. Take them out!",
    "As you come closer to your mission destination you are joined by a small fleet of allied ships. Soon you detect "
    "an enemy freighter convoy trying to escape. Take them out!",
    "As you come closer to your mission destination you are joined by a small fleet of allied ships. Soon you detect "
    "a couple of rebels in captured vessels on an attack course. Take them out!",
    "As you come closer to your mission destination you are joined by a small fleet of allied ships. There are some "
    "defenders scrambling from the orbit to prevent the bombardement. Take them out!",
    "As you come closer to your mission destination you are joined by a small fleet of allied ships. Your sensors "
    "have already detected the hostile fleet. Take them out!",
    "As you come closer to your mission destination you are joined by a small fleet of allied ships. Your sensors "
    "have already detected the hostile fleet. Take them out!",
    "As you come closer to your mission destination you are joined by a small fleet of allied ships. Soon you detect "
    "an enemy freighter convoy trying to escape. Take them out!",
};

std::string FleetBattleText(int32_t kind)
{
    // Blitzkrieg is index 0, so the table must follow the order of the kind numbers. A kind before
    // it or past the end gives an empty text.
    const int32_t index = kind - Blitzkrieg;
    return index >= 0 && index < static_cast<int32_t>(std::size(FleetBattleTexts)) ? FleetBattleTexts[index] : "";
}

// How far faction g is at war with faction f; 0 outside the table.
int32_t WarState(int32_t g, int32_t f)
{
    const bool valid = g >= 0 && g <= LastFaction && f >= 0 && f <= LastFaction;
    return valid ? Factions[g][Fac::AtWar(f)] : 0;
}

// The wider the gap between the leading side H and the other side L, the weaker the player's
// fleet and the stronger the enemy's; each later step overrides the earlier.
void ApplyMargin(FleetStrengths& strengths, int32_t high, int32_t low)
{
    struct Step {
        int32_t friendly, enemy;
    };
    // With high 12 the margins are 9, 8, 6 and 3: low 7 is under the first two and ends at 1
    // against 3, low 2 is under all four and ends at 0 against 4. From low 9 up, and for 0 against
    // 0, the caller's strengths stay as they are.
    const int32_t margins[] = {high - high / 4, high - high / 3, high - high / 2, high - high / 2 - high / 4};
    constexpr Step steps[] = {{2, 3}, {1, 3}, {1, 4}, {0, 4}};
    for (size_t i = 0; i < std::size(steps); ++i)
        if (low < margins[i]) strengths = {steps[i].friendly, steps[i].enemy};
}

} // namespace

FleetStrengths MissionFleetStrengths(int32_t kind)
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t player = Player[PlayerF::Faction];
    const int32_t enemy = ActiveMission[Mission::EnemyFaction];
    FleetStrengths strengths;
    if (system >= 1 && system <= LastSystem && StarSystems[system][Sys::Sieged] > 0) {
        const TDataRow& siege = StarSystems[system];
        const int32_t attacker = siege[Sys::SiegeDaysWonAttacker];
        const int32_t defender = siege[Sys::SiegeDaysWonDefender];
        if (attacker < defender) ApplyMargin(strengths, defender, attacker);
        // Up to here friendly stands for the besieger. With 5 days won by the attacker and 10 by
        // the defender the margins are 8, 7, 5 and 3, which gives 1 against 3; a player who is not
        // the attacker then gets 3 against 1. The convoy rule below must follow this swap, or its
        // zero would land on the player's side.
        if (siege[Sys::SiegeAttacker] != player) std::swap(strengths.friendly, strengths.enemy);
    } else {
        const int32_t x = WarState(player, enemy);
        const int32_t y = WarState(enemy, player);
        // Taking the larger value as high makes only the gap count, not who is ahead. Suppression
        // is the exception: it is adjusted only when the player's own war value is the lower one.
        if (kind != Suppression || x < y) ApplyMargin(strengths, std::max(x, y), std::min(x, y));
    }
    // A fleeing convoy has no escort of its own.
    if (kind == Flanking || kind == Raiding) strengths.enemy = 0;
    return strengths;
}

bool FightMissionEncounter(int32_t kind)
{
    const int32_t shipClass = ActiveMission[Mission::EnemyClass];
    const int32_t faction = ActiveMission[Mission::EnemyFaction];
    StartShipCombat(shipClass, faction, EnemyKind::Military, Random(EnemyLevels));
    // The lesson's panel belongs to the combat screen, so it may begin before the announcement.
    const bool lesson = kind == SearchAndDestroy;
    // The upper bound keeps a player who is already past this step from being thrown back to it.
    if (lesson && TutorialActive == 1 && TutorialStep <= LastStepBeforeCombatLesson) BeginTutorialStep13();
    CombatDecisionsInForce().fightEncounter(
        {EncounterAnnouncement::Box::PictureMessage, GetFactionShipPicture(shipClass, faction) + "_Scene.jpg",
         "Mission encounter!", "",
         "You have encountered a hostile " + GetShipClassName(shipClass) + ". It is your mission to engage!"});
    if (lesson && TutorialActive == 1 && TutorialStep <= LastStepBeforeAfterCombatLesson) BeginTutorialStep20();
    return EnemyShip[Ship::InPlay] == 0;
}

bool FightMissionFleetBattle(int32_t kind)
{
    PlayEncounterSound();
    ShellScreens().ShowPictureMessage("Battlefleet.jpg", "Enemy fleet ahead!", FleetBattleText(kind));
    const FleetStrengths strengths = MissionFleetStrengths(kind);
    StartFleetBattle(strengths.friendly, ActiveMission[Mission::EnemyFaction], strengths.enemy,
                     MissionFleetBattleKind);
    CombatScreens().RefreshFleetBattle();
    CombatScreens().ShowFleetBattleScreen();
    // The flag is meaningful only once the battle is over, so ShowFleetBattleScreen has to return
    // after the fight, not on opening.
    return FleetBattleWon == 1;
}

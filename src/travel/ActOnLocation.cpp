/*
 * Decides what acting on the selected place leads to and carries it through. ActOnSelectedLocation
 * branches on the location's kind into ActOnPlanet, Jump or EnterHideout, and ActOnPlanet asks
 * first about patrols, then about war, before it lets the ship land. Stories run through
 * CheckStories, and StoryEndedVisit tells whether one of them ended the visit, so it has to be
 * cleared before the check and read after it.
 */
#include "travel/ActOnLocation.h"

#include "audio/SoundService.h"
#include "combat/Raids.h"
#include "shell/MessageBoxService.h"
#include "ships/ShipScreensService.h"
#include "story/PlanetStoryTiers.h"
#include "story/StoryLines.h"
#include "story/TutorialService.h"
#include "state/Abilities.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "state/GameData_Ships.h"
#include "trade/TradeScreensService.h"
#include "travel/PatrolScan.h"
#include "travel/TravelScreenService.h"

#include <initializer_list>
#include <string>

namespace {

// Compared with <= against the SneakDie roll, so a roll of exactly 50 still gets the player in.
constexpr int32_t StreetRulesChance = 50;
constexpr int32_t AdvancedStreetRulesChance = 75;
constexpr int32_t SneakDie = 100;
constexpr int32_t FirstLandingTutorialStep = 20;
constexpr int32_t LastLandingTutorialStep = 22;
constexpr int32_t SmallestJumpingSizeClass = 2;

struct Refusal {
    const char* topic;
    const char* text;
};
constexpr Refusal AsteroidRefusal{"N/A!", "You cannot land on asteroids!"};
constexpr Refusal EnemyPlanetRefusal{
    "Enemy planet!", "This planet is controlled by an enemy faction! The orbital defense is too dense and they would "
                     "immediately recognize you."};

using Triggers = std::initializer_list<int32_t>;
constexpr Triggers ActOrArrive{StoryStep::TriggerActOn, StoryStep::TriggerArrive};
constexpr Triggers ArriveOnly{StoryStep::TriggerArrive};
constexpr Triggers ActOnly{StoryStep::TriggerActOn};

// The story check of the place: the background story's pending steps with a trigger in `pending`
// (only while the ship is in play). When none ran: the message, the planet tiers' steps with a
// trigger in `tiers`, and the alien story line's next step.
void CheckStories(Triggers pending, Triggers tiers, const Refusal* message = nullptr)
{
    // With the ship out of play the call is skipped and `ran` is false, so the message, the tiers
    // and the alien line still get their turn.
    const bool ran =
        PlayerShip[Ship::InPlay] != 0 && RunPendingStoryStepsAt(pending, SelectedSystem, SelectedLocation);
    // A background step takes the place of everything below, the refusal message included.
    if (ran) return;
    if (message != nullptr) ShellScreens().ShowInformation(message->topic, message->text);
    PlayPendingTierSteps(tiers, SelectedSystem, SelectedLocation);
    AdvanceAlienStoryLine();
}

// Whether the owner's patrols look out for the player: a criminal flag, or a siege of the system
// by the player's own faction.
bool OwnerHuntsPlayer(int32_t owner, int32_t system)
{
    int32_t flag = Factions[owner][Fac::CriminalFlag];
    if (flag > 0) return true;
    // A flag below zero outranks the siege: at -1 the player is not hunted even while the own
    // faction besieges the system; at 0 the siege decides.
    return flag == 0 && StarSystems[system][Sys::Sieged] == 1 && StarSystems[system][Sys::SiegeAttacker] == Fac::OwnFaction;
}

void SneakIn(const TDataRow& location)
{
    // The raid is offered before the asteroid test, so fields can be raided too. After a raid a
    // field still runs its stories and refusal, but no attempt to sneak in follows.
    const bool raided = OfferPlanetRaid(location);
    if (location[Loc::AsteroidField] == 1) CheckStories(ActOrArrive, ActOrArrive, &AsteroidRefusal);
    if (raided || location[Loc::AsteroidField] != 0) return;
    bool advanced = PlayerHasAbility(Ability::AdvancedStreetRules);
    // The advanced ability is enough by itself; the basic one is not required beneath it.
    if (!PlayerHasAbility(Ability::StreetRules) && !advanced) {
        ShellScreens().ShowInformation("Careful!",
                                       "Patrols are looking out for you! Without the \"street rules\" skill you cannot "
                                       "simply land at a planet and walk around!");
        return;
    }
    if (!ShellScreens().AskYesNo("Careful!",
                                 "Patrols are looking out for you! You cannot simply land at a planet and walk around! "
                                 "Do you wish to try to sneak in? (\"street rules\" ability)"))
        return;
    int32_t chance = advanced ? AdvancedStreetRulesChance : StreetRulesChance;
    if (Random(SneakDie) <= chance) {
        ShellScreens().ShowInformation("Success!", "You successfully sneaked in the spaceport using a false identity.");
        PlayOpenWindowSound();
        // The screen is filled before it is shown, since showing it is modal and returns when the
        // visit ends. Unlike Land, this way in runs no story check.
        TradeScreens().RefreshPlanetScreen();
        TradeScreens().SetTradeWindowAside();
        TradeScreens().ShowPlanetScreen();
        return;
    }
    ShellScreens().ShowInformation("Failed!",
                                   "You try to sneak in using a false identity, but you are caught. A patrol ship is "
                                   "engaging you!");
    FightSystemPatrol(true, 0, false);
}

void Land(const TDataRow& location)
{
    // Comes before the tutorial lock, so during the lesson a field still gives its own refusal and
    // stories.
    if (location[Loc::AsteroidField] == 1) {
        CheckStories(ActOrArrive, ActOrArrive, &AsteroidRefusal);
        return;
    }
    if (TutorialActive == 1 && TutorialStep < FirstLandingTutorialStep) {
        ShellScreens().ShowInformation("Tutorial",
                                       "For the purpose of this tutorial this option has been locked. Please follow "
                                       "the instructions or cancel the tutorial.");
        return;
    }
    // The landing lesson moves on before any story can end the visit.
    if (TutorialActive == 1 && TutorialStep >= FirstLandingTutorialStep && TutorialStep <= LastLandingTutorialStep) {
        // All three calls run whichever step from 20 to 22 the lesson stands at.
        EndTutorialStep20();
        EndTutorialStep21();
        BeginTutorialStep22();
    }
    // Cleared so that the test below answers for this visit and not for an earlier one.
    StoryEndedVisit = 0;
    CheckStories(ActOrArrive, ActOrArrive);
    PlayOpenWindowSound();
    TradeScreens().RefreshPlanetScreen();
    // Leaves before the trade window is set aside, because no planet screen will follow to bring
    // it back.
    if (StoryEndedVisit == 1) return;
    TradeScreens().SetTradeWindowAside();
    // A second event can follow the first.
    CheckStories(ActOrArrive, ActOrArrive);
    TradeScreens().ShowPlanetScreen();
}

void ActOnPlanet(int32_t system, const TDataRow& location)
{
    int32_t owner = location[Loc::Owner];
    if (OwnerHuntsPlayer(owner, system)) {
        SneakIn(location);
        return;
    }
    int32_t playerFaction = Player[PlayerF::Faction];
    // The player's own planets are exempt before the war table is read.
    if (owner != playerFaction && Factions[playerFaction][Fac::AtWar(owner)] > 0) {
        // The enemy owns the whole system here, so this is a plain enemy planet. If faction 2
        // holds the planet but faction 3 the system, the planet counts as taken by rebels instead.
        if (owner == StarSystems[system][Sys::Owner]) {
            // Background steps that wait for the player to act on the place stay pending, since
            // there is no landing; the tier steps accept both triggers.
            CheckStories(ArriveOnly, ActOrArrive, &EnemyPlanetRefusal);
            return;
        }
        // Shown ahead of the stories, so a background step cannot replace it as it can the enemy
        // refusal.
        ShellScreens().ShowInformation("Rebellion!",
                                       "Rebels supported by a hostile faction are attempting to take over the planet. "
                                       "Government forces have blocked all space traffic.");
        CheckStories(ActOrArrive, ActOrArrive);
        return;
    }
    Land(location);
}

// The wormhole of the new system that leads back to the old one: the last one when there are
// several; the old position number when there is none.
int32_t WayBack(int32_t newSystem, int32_t oldSystem)
{
    // Wormholes back at places 3 and 7 give 7, because the loop does not stop at the first match.
    int32_t place = PlayerShip[Ship::Location];
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (Locations[newSystem][l][Loc::Kind] == Loc::KindWormhole && Locations[newSystem][l][Loc::Destination] == oldSystem)
            place = l;
    return place;
}

void Jump(const TDataRow& wormhole)
{
    if (GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass) < SmallestJumpingSizeClass) {
        ShellScreens().ShowInformation("No jump engines!",
                                       "Fighter-class spaceships do not have the required jump engines to use "
                                       "wormholes. You need to buy a bigger ship (at least a corvette) to leave "
                                       "this star system.");
    } else {
        // Kept before the ship's system is overwritten, because WayBack looks for the wormhole
        // that leads here.
        int32_t oldSystem = PlayerShip[Ship::System];
        int32_t newSystem = wormhole[Loc::Destination];
        int32_t length = wormhole[Loc::JumpDistance];
        Player[PlayerF::TreasureFleetHintShown] = 0;
        PlayerShip[Ship::System] = newSystem;
        SelectedSystem = newSystem;
        PlayerShip[Ship::Location] = WayBack(newSystem, oldSystem);
        SelectedLocation = PlayerShip[Ship::Location];
        TravelScreens().StartWormholeJump(length);
    }
    // Also reached after a refused jump, which redraws the unchanged system.
    DrawSystemView(1, PlayerShip[Ship::System]);
}

void EnterHideout()
{
    // A visit that a story ended earlier, elsewhere, must not keep this outpost shut.
    StoryEndedVisit = 0;
    // The first check leaves out background and tier steps triggered by arrival alone; they get
    // their turn in the second, once the visit is known to go on.
    CheckStories(ActOnly, ActOnly);
    PlayOpenWindowSound();
    if (StoryEndedVisit == 1) return;
    TradeScreens().SetTradeWindowAside();
    CheckStories(ActOrArrive, ActOrArrive);
    ShipScreens().EnterPirateOutpost();
}

} // namespace

void ActOnSelectedLocation()
{
    int32_t system = SelectedSystem;
    if (SelectedLocation < 1 || SelectedLocation > LastLocation) return;
    const TDataRow& location = Locations[system][SelectedLocation];
    int32_t kind = location[Loc::Kind];
    // Asteroid fields come this way too and are sorted out further in.
    if (kind >= 1) ActOnPlanet(system, location);
    if (kind == Loc::KindWormhole) Jump(location);

    // The visit or jump may have changed the selection, so range and row are read anew. A ship
    // that finds no wormhole back keeps its old position number, and if a pirate hideout has that
    // number in the new system, it is entered at once.
    if (SelectedLocation < 1 || SelectedLocation > LastLocation) return;
    const TDataRow& now = Locations[SelectedSystem][SelectedLocation];
    if (now[Loc::Kind] == Loc::KindPirateHideout && now[Loc::Exists] > 0) EnterHideout();
}

// Story effects that put the ship at stake: a one-on-one fight against an enemy the step chooses,
// and the loss of the ship.
#include "story/StoryEffectKinds.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "simulation/Encounters.h"
#include "simulation/ShipLoss.h"
#include "state/GameData_Ships.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

namespace {

// The enemy that the step's scale calls for.
struct StoryEnemy {
    bool ownersShip;      // a ship of the owner of the ship's system, else a pirate
    int32_t enemyKind;
    int32_t level;
    int32_t sizeAbove;    // the wanted size class above the player's
    uint8_t bigger;       // the draw's own flag for a bigger ship
};
constexpr StoryEnemy StoryEnemies[] = {
    {false, EnemyKind::Pirate, 2, 0, 0},  // scale 0 and 1
    {false, EnemyKind::Pirate, 2, 0, 0},
    {false, EnemyKind::Pirate, 2, 1, 1},
    {false, EnemyKind::Pirate, 4, 1, 1},
    {true, EnemyKind::Trader, 4, 1, 0},   // scale 4: the system's own forces
};
constexpr int32_t LastEnemyScale = 4;
constexpr int32_t ClassDraws = 10'001;
// A lone ship of the system's owner of this class always flies for the Federation.
constexpr int32_t FederationOnlyClass = 23;

int32_t FallbackPirateClass(int32_t sizeClass)
{
    return sizeClass < 3 ? 6 : sizeClass < 5 ? 10 : 15;
}

int32_t FallbackOwnerClass(int32_t sizeClass, int32_t faction)
{
    return faction == Fac::OwnFaction ? 15 : sizeClass < 4 ? 11 : 14;
}

// Draws a class of the wanted size from the classes met in the ship's system.
int32_t DrawEnemyClass(const StoryEnemy& enemy, int32_t faction)
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t systemType = system >= 1 && system <= LastSystem ? StarSystems[system][Sys::Type] : 0;
    const int32_t sizeClass = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass);
    const int32_t wanted = PlayerSizeClass() + enemy.sizeAbove;
    int32_t shipClass = 0;
    for (int32_t draw = 0; draw < ClassDraws; ++draw) {
        shipClass = PickEncounterShipClass(systemType, system, sizeClass, enemy.bigger, faction);
        if (GetShipSizeClass(shipClass) == wanted) break;
    }
    if (shipClass != 0) return shipClass;
    return enemy.ownersShip ? FallbackOwnerClass(PlayerSizeClass(), faction) : FallbackPirateClass(PlayerSizeClass());
}

// After the fight or the loss of the ship: a ship lost for good ends the game.
bool GameOverForLostShip()
{
    if (PlayerShip[Ship::InPlay] != 0) return false;
    OfferNewChance();
    if (PlayerShip[Ship::InPlay] != 0) return false;
    TradeScreens().ClosePlanetScreen();
    GameEnded = 1;
    TravelScreens().Close();
    return true;
}

} // namespace

bool FightStoryCombat(EffectValues values, const StoryEffectPlace& place)
{
    // A scale that names no enemy sets up no fight.
    if (values.scale < 0 || values.scale > LastEnemyScale) return false;
    const StoryEnemy& enemy = StoryEnemies[values.scale];
    const int32_t system = PlayerShip[Ship::System];
    int32_t faction = 0;
    if (enemy.ownersShip && system >= 1 && system <= LastSystem) faction = StarSystems[system][Sys::Owner];
    int32_t shipClass = values.amount;
    if (shipClass < 1 || shipClass > LastShipClass) shipClass = DrawEnemyClass(enemy, faction);
    if (enemy.ownersShip && shipClass == FederationOnlyClass) faction = Fac::Federation;

    StartShipCombat(shipClass, faction, enemy.enemyKind, enemy.level);
    NoEnemyEscape = 1;
    CombatDecisionsInForce().fightEncounter({EncounterAnnouncement::Box::PictureMessage,
                        GetFactionShipPicture(shipClass, faction) + "_Scene.jpg", "Encounter!", "",
                        "You have encountered a hostile " + GetShipClassName(shipClass) +
                            ". It is your duty to engage!"});
    NoEnemyEscape = 0;
    TradeScreens().BringPlanetScreenToFront();

    const bool enemyInPlay = EnemyShip[Ship::InPlay] > 0;
    const bool background = place.source == StorySource::BackgroundStory;
    if (background) Player[PlayerF::StoryStateFlag] = enemyInPlay ? 1 : 2;
    // A ship lost for good costs the game whoever won; at least it was not a victory.
    if (GameOverForLostShip() && background) Player[PlayerF::StoryStateFlag] = 0;
    return enemyInPlay;
}

bool LoseShipByStory()
{
    PlayerShip[Ship::InPlay] = 0;
    GameOverForLostShip();
    return true;
}

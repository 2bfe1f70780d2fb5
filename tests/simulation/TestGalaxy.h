// A set-up galaxy for runs of the world simulation: the thirty systems with their locations, the
// goods, the factions as a new game names them, and a player with a small ship in system 1. The
// new-game set-up does much more; this is what the daily rules need. Header-only, so the
// benchmarks can use it too; tests/simulation/GalaxyFixture.h adds the screens the daily rules show.
#pragma once

#include "simulation/NewGameSetup.h"
#include "state/GalaxyData.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <cstdint>

// The galaxy itself: the game state alone, which a test may set up again for each of its cases.
inline void SetUpTestGalaxy(uint64_t seed)
{
    ClearGameState();
    WriteGalaxyData();
    WriteTradeGoods();
    WriteFactionNames();
    Player[PlayerF::GameSetUp] = 1;
    Player[PlayerF::Credits] = 10'000;
    Player[PlayerF::Profession] = 1;
    Player[PlayerF::Faction] = 1;
    Player[PlayerF::Race] = 1;
    Player[PlayerF::Portrait] = 1;
    Player[PlayerF::Level] = 1;
    Player[PlayerF::Rank] = 1;
    Player[PlayerF::Lives] = 3;
    PlayerShip[Ship::InPlay] = 1;
    PlayerShip[Ship::ShipClass] = 1;
    PlayerShip[Ship::System] = 1;
    PlayerShip[Ship::Location] = 1;
    PlayerShip[Ship::CargoCapacity] = GetCargoCapacity(1, 0);
    PlayerShip[Ship::Shields] = GetShipMaxShields(1, PlayerSide);
    SeedRandom(seed);
}

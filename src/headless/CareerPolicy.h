// The simple captain of a headless career: where to trade and what to carry, which mission to
// take, where to fly next and when to retire. Reads the game state and acts only through the trade
// and mission rules; the flights are the career runner's (headless/HeadlessCareer.h).
#pragma once

#include <cstdint>

// Where the next flight goes: a place of the ship's system, and the system the ship is making for
// (another one when the place is the wormhole on the way).
struct CareerDestination {
    int32_t location = 0;
    int32_t system = 0;
};

// A planet market of a faction the player may trade with: no criminal flag with its owner, and
// neither its owner nor the system's owner at war with the player's faction.
bool TradeWelcome(int32_t system, int32_t location);

// The wormhole of the ship's system that starts the shortest way to `system`; 0 when the ship
// cannot jump (a fighter) or no way leads there.
int32_t WormholeToward(int32_t system);

// At a market, first: sells the cargo aboard (the goods of a transport mission only at its target).
void SellCargo();

// Then: takes a transport mission of this system's board when the ship can carry it at once and
// its target is a market the player may trade with; true when one was accepted.
bool TakeTransportMission();

// Last: buys the goods a transport mission asks for, or else the good that pays most at a market
// of this system or of a system next door. Returns where to sell what was bought; no location when
// nothing pays.
CareerDestination BuyCargo();

// Where to fly when the plan of the trade run is done or nothing paid: the target of the mission
// when its goods are aboard, else the nearest other welcoming market of the system, else the next
// system's wormhole.
CareerDestination NextStop(const CareerDestination& planned);

// The captain retires rich or old: at the age when the game itself advises it, or with enough credits.
inline constexpr int32_t RetirementAge = 70;
inline constexpr int32_t RetirementWealth = 2'000'000;
bool TimeToRetire();

// What the trader's career reads off the screens to plan: the markets and wormholes of the map, the
// prices the travel screen and the galaxy prices window show, and the mission board's offers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Place {
    int32_t system = 0;
    int32_t location = 0;
};

// Stops the career with a message where going on makes no sense.
void Require(bool condition, const std::string& why);

// A planet with a market (not an asteroid field, not a hideout).
bool IsTradingPlanet(int32_t system, int32_t location);
bool OwnSystem(int32_t system);
// A system of the own faction that is not besieged.
bool SafeSystem(int32_t system);
// The systems that the wormholes of `system` lead to.
std::vector<int32_t> Neighbours(int32_t system);
// The wormhole of `system` that leads to `next`, 0 when none does.
int32_t WormholeTo(int32_t system, int32_t next);
// The first system on the way with the fewest jumps from `from` to `to`; `from` itself when there
// is no way.
int32_t NextSystemTowards(int32_t from, int32_t to);

// What the hold fetches at this market's prices.
int32_t CargoValueAt(int32_t system, int32_t location);
// The market of the system that pays most for what is aboard.
int32_t BestMarketFor(int32_t system);

// What a trade run buys and where: the market of this system (whose prices the travel screen
// shows) and the safe system up to two jumps away (whose known prices the galaxy prices window
// shows) that promise the largest gain a jump for the hold and purse the ship has, the goods from
// the widest margin down; when nothing pays, the nearest safe system to move on to, empty.
struct TradePlan {
    Place buyAt;
    int32_t sellIn = 0;
    std::vector<int32_t> goods;
    int32_t expectedGain = 0;
};
TradePlan PlanTradeRun();

// The board's supply offer that costs least to fill among those for a system far from the front
// whose good the ship's system holds enough of; 0 when there is none.
int32_t ChooseSupplyOffer();
bool SupplyMissionActive();

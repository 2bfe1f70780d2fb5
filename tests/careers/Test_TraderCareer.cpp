// A trader's career played through the real screens from the start menu: trade runs between
// systems planned on the prices the trader can see.
#include "careers/CareerPlay.h"

#include "combat/EncounterStandIn.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "shell/Screen_StartMenu.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/Screen_Travel.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t TraderProfession = 1;
constexpr int32_t LastLegalGood = 12;
// A good is worth carrying when the market over there pays this many percent more.
constexpr int32_t SmallestMarginPercent = 8;
// Steps queued for one journey: two per system passed (to the wormhole, through it) and the
// flight to the planet, with room to spare.
constexpr int JourneySteps = 24;

// Stops the career with a message where going on makes no sense.
void Require(bool condition, const std::string& why)
{
    if (!condition) throw ScriptError(why);
}

struct Place {
    int32_t system = 0;
    int32_t location = 0;
};

bool IsMarket(int32_t system, int32_t location)
{
    const TDataRow& place = Locations[system][location];
    return place[Loc::Exists] > 0 && place[Loc::Kind] >= 1 && place[Loc::AsteroidField] == 0 &&
           place[Loc::Destination] != 1;
}

bool IsWormhole(int32_t system, int32_t location)
{
    const TDataRow& place = Locations[system][location];
    return place[Loc::Exists] > 0 && place[Loc::Kind] == Loc::KindWormhole;
}

bool OwnSystem(int32_t system)
{
    return StarSystems[system][Sys::Owner] == Player[PlayerF::Faction];
}

// The wormhole of `system` that leads to `next`, 0 when none does.
int32_t WormholeTo(int32_t system, int32_t next)
{
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsWormhole(system, l) && Locations[system][l][Loc::Destination] == next) return l;
    return 0;
}

std::vector<int32_t> Neighbours(int32_t system)
{
    std::vector<int32_t> next;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsWormhole(system, l)) next.push_back(Locations[system][l][Loc::Destination]);
    return next;
}

// The first system on the way with the fewest jumps from `from` to `to`; `from` itself when there
// is no way.
int32_t NextSystemTowards(int32_t from, int32_t to)
{
    std::vector<int32_t> cameFrom(SystemSlots, 0);
    std::deque<int32_t> open{to};
    cameFrom[to] = to;
    // Searched from the goal, so each system learns its next step towards it.
    while (!open.empty()) {
        const int32_t s = open.front();
        open.pop_front();
        if (s == from) return cameFrom[s];
        for (int32_t n = 1; n <= LastSystem; ++n)
            if (cameFrom[n] == 0 && WormholeTo(n, s) != 0) {
                cameFrom[n] = s;
                open.push_back(n);
            }
    }
    return from;
}

int32_t CargoValueAt(int32_t system, int32_t location)
{
    int32_t value = 0;
    for (int32_t g = 1; g <= LastTradeGood; ++g) value += PlayerCargo[g] * LocationPrices[system][location][g];
    return value;
}

// The market of the system that pays most for what is aboard, as the travel screen's price labels
// show it on arrival.
int32_t BestMarketFor(int32_t system)
{
    int32_t best = 0;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsMarket(system, l) && (best == 0 || CargoValueAt(system, l) > CargoValueAt(system, best))) best = l;
    return best;
}

// What a trade run buys and where: the market of this system (whose prices the travel screen
// shows) and the neighbouring system of the own faction (whose known prices the galaxy prices
// window shows) that promise the largest gain for the hold and purse the ship has; the goods from
// the widest margin down.
struct TradePlan {
    Place buyAt;
    int32_t sellIn = 0;
    std::vector<int32_t> goods;
    int32_t expectedGain = 0;
};

int32_t FreeCargoSpace()
{
    int32_t used = 0;
    for (int32_t g = 1; g <= LastTradeGood; ++g) used += PlayerCargo[g];
    return PlayerShip[Ship::CargoCapacity] - used;
}

TradePlan PlanTrade(int32_t here, int32_t at, int32_t there)
{
    TradePlan plan{{here, at}, there, {}, 0};
    std::vector<std::pair<int32_t, int32_t>> margins;  // percent, good
    for (int32_t g = 1; g <= LastLegalGood; ++g) {
        const int32_t price = LocationPrices[here][at][g];
        if (price <= 0 || LocationStock[here][at][g] <= 0) continue;
        const int32_t percent = (KnownPrices[there][g] - price) * 100 / price;
        if (percent >= SmallestMarginPercent) margins.emplace_back(percent, g);
    }
    std::sort(margins.rbegin(), margins.rend());
    int32_t space = FreeCargoSpace();
    int32_t credits = Player[PlayerF::Credits];
    for (const auto& [percent, good] : margins) {
        const int32_t price = LocationPrices[here][at][good];
        const int32_t units = std::min({LocationStock[here][at][good], space, credits / price});
        if (units <= 0) continue;
        plan.goods.push_back(good);
        plan.expectedGain += units * (KnownPrices[there][good] - price);
        space -= units;
        credits -= units * price;
    }
    return plan;
}

TradePlan PlanTradeRun()
{
    const int32_t here = PlayerShip[Ship::System];
    TradePlan best;
    for (int32_t at = 1; at <= LastLocation; ++at) {
        if (!IsMarket(here, at)) continue;
        for (int32_t there : Neighbours(here)) {
            if (!OwnSystem(there)) continue;
            TradePlan plan = PlanTrade(here, at, there);
            if (plan.expectedGain > best.expectedGain) best = plan;
        }
    }
    return best;
}

class TraderCareer : public CareerPlay {
protected:
    Place destination;

    // One step nearer to `destination`: to the wormhole on the way, through it, or to the planet.
    void TravelOn()
    {
        const int32_t here = PlayerShip[Ship::System];
        int32_t target = destination.location;
        if (here != destination.system) {
            target = WormholeTo(here, NextSystemTowards(here, destination.system));
            Require(target != 0, "no way from system " + std::to_string(here) + " to " +
                                     std::to_string(destination.system));
        } else if (PlayerShip[Ship::Location] == target) {
            return;
        }
        // A double click flies to a place, or acts on the place where the ship is: it jumps.
        script.DoubleClick("Form2", "Pic_Planet" + std::to_string(target));
    }

    // Travels to the place that `where` names when the journey begins.
    void Journey(std::function<Place()> where)
    {
        Then([this, where] { destination = where(); });
        for (int i = 0; i < JourneySteps; ++i) Then([this] { TravelOn(); });
        Then([this] {
            Require(PlayerShip[Ship::System] == destination.system && PlayerShip[Ship::Location] == destination.location,
                    "the journey ended at " + std::to_string(PlayerShip[Ship::System]) + "/" +
                        std::to_string(PlayerShip[Ship::Location]));
        });
    }

    void OpenTradeWindow()
    {
        Then([this] { script.Click(*TravelScreenInUse()->TravelIcon[TravelIconTrade]); });
    }

    // A whole trade run from the market where the ship is: buys after the plan, travels, sells all
    // at the best market there, and checks that the run paid.
    void TradeRun()
    {
        struct Ledger {
            TradePlan plan;
            int32_t paid = 0;
            int32_t creditsBeforeSale = 0;
            int32_t revenue = 0;
        };
        auto run = std::make_shared<Ledger>();
        Then([run] {
            run->plan = PlanTradeRun();
            Require(run->plan.sellIn > 0, "nothing worth carrying from system " +
                                               std::to_string(PlayerShip[Ship::System]));
        });
        Journey([run] { return run->plan.buyAt; });
        OpenTradeWindow();
        Then([this, run] {
            run->paid = Player[PlayerF::Credits];
            for (int32_t good : run->plan.goods)
                script.Click("Form33", "GoodPrice" + std::to_string(good)).Click("Form33", "BuyAllLabel");
        });
        Then([run] {
            run->paid -= Player[PlayerF::Credits];
            EXPECT_GT(run->paid, 0) << "bought nothing";
        });
        Click("Form33", "CloseLabel");
        Journey([run] { return Place{run->plan.sellIn, BestMarketFor(run->plan.sellIn)}; });
        OpenTradeWindow();
        Then([run] {
            run->revenue = CargoValueAt(PlayerShip[Ship::System], PlayerShip[Ship::Location]);
            run->creditsBeforeSale = Player[PlayerF::Credits];
        });
        Click("Form33", "SellAllLabel").Click("Form33", "CloseLabel");
        Then([run] {
            for (int32_t g = 1; g <= LastTradeGood; ++g) EXPECT_EQ(PlayerCargo[g], 0) << g;
            // Experience may bring a level's reward on top.
            EXPECT_GE(Player[PlayerF::Credits], run->creditsBeforeSale + run->revenue) << "sold at the market's prices";
            EXPECT_GT(run->revenue, run->paid) << "the run lost money";
        });
    }
};

TEST_F(TraderCareer, TradeRunsBetweenSystemsFromANewGame)
{
    ReplaceEncounterCombat([](const EncounterAnnouncement&) {});
    int32_t startCredits = 0;
    NewCaptain("Interface4", TraderProfession);
    Then([&] {
        EXPECT_EQ(GameDate, 1);
        EXPECT_EQ(Player[PlayerF::Profession], TraderProfession);
        startCredits = Player[PlayerF::Credits];
        EXPECT_GT(startCredits, 0);
    });
    TradeRun();
    Then([&] {
        // The first sale tells once that sales bring experience: the experience box, which has a
        // picture and no title, then the information box.
        const auto& shown = boxes.Boxes();
        const auto hint = std::find_if(shown.begin(), shown.end(), [](const ShownBox& b) { return b.box == "FMessage6"; });
        ASSERT_NE(hint, shown.end());
        EXPECT_EQ(hint->text, "You receive some experience points. The more you have the more likely you will be promoted.");
        EXPECT_EQ(hint->picture, FactionNames[Player[PlayerF::Faction]][Fac::TextLogo] + ".jpg");
        ASSERT_NE(hint + 1, shown.end());
        EXPECT_EQ((hint + 1)->topic, "Information");
    });
    for (int run = 0; run < 3; ++run) TradeRun();
    Then([&] {
        EXPECT_GT(Player[PlayerF::Credits], 5 * startCredits);
        EXPECT_GT(GameDate, 1);
        EXPECT_TRUE(OwnSystem(PlayerShip[Ship::System]));
    });
    Then([&] { script.CloseWindow(); });
    boxes.Answer("FMessage4", 1);

    Form1->Interface6Click(*Form1->Interface6);
}

} // namespace

// Buying and selling at the ship's location: what each action leaves of the credits, the hold and
// the market's stock, and what it tells the player when it refuses.
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "simulation/GalaxyFixture.h"
#include "simulation/MissionKinds.h"
#include "state/IntMath.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "trade/TradeActions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Calls the buying and selling actions directly, without a trade window, and checks their effect
// on the global tables. The actions take no arguments: they read the selected good, the quantity,
// the ship's place and the market row from globals, so a test arranges those, calls the action and
// compares credits, cargo, stock and boxes. Reset builds the common starting point and is called
// again wherever a test begins a new situation. Prices are round, so expected results can be
// worked out by hand from 300 a unit and 10,000 credits.
constexpr int32_t Sys = 1;
constexpr int32_t Here = 3;
constexpr int32_t Medicals = 2;
constexpr int32_t Tobacco = 14;

// This helper and the two below return references into the global tables, so that a test can
// assign through them as well as read.
TDataRow& HereRow()
{
    return Locations[Sys][Here];
}
int32_t& Stock(int32_t good)
{
    return LocationStock[Sys][Here][good];
}
int32_t& Price(int32_t good)
{
    return LocationPrices[Sys][Here][good];
}

// The script is declared before the boxes because members are constructed in the order of
// declaration and the recorder is built from the script.
class TradeActions : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    void SetUp() override { Reset(); }

    // A market planet of the player's own faction: medicals at 300, 50 in stock, an empty hold of
    // 50 units and 10,000 credits; ten units a click.
    void Reset()
    {
        // Must come first: it sets up the whole galaxy, and the lines after it overwrite the parts
        // these tests depend on.
        SetUpTestGalaxy(7);
        PlaySoundEffects = 0;
        Player[PlayerF::Level] = 20;  // no promotion between the experience and the test's look at it
        Player[PlayerF::Credits] = 10'000;
        Player[PlayerF::ExperiencePoints] = 0;
        // With the hint marked as shown, a plain sale brings up no box at all. The table below
        // relies on it, since its successful sales expect a box count of 0.
        Player[PlayerF::SellForExperienceHintShown] = 1;
        PlayerShip[Ship::System] = Sys;
        PlayerShip[Ship::Location] = Here;
        PlayerShip[Ship::CargoCapacity] = 50;
        for (int32_t g = 1; g <= LastGood; ++g) PlayerCargo[g] = 0;
        TDataRow& here = HereRow();
        // Empties the entire row, so that marks from an earlier case, such as BoughtToday, Storage
        // or AsteroidField, are gone before the few needed fields are set.
        here = {};
        here[Loc::Exists] = 1;
        here[Loc::Owner] = Player[PlayerF::Faction];
        here[Loc::Kind] = 1;
        // Clears the war flags for every pair of factions in both directions, along with the
        // criminal flags, so that a refusal can come only from what a case sets itself.
        for (int32_t f = 0; f <= LastFaction; ++f) {
            Factions[f][Fac::CriminalFlag] = 0;
            for (int32_t g = 0; g <= LastFaction; ++g) Factions[f][Fac::AtWar(g)] = 0;
        }
        // A price of 0 means that the good isn't dealt in here. After this loop medicals are the
        // one trade good given a price and a stock.
        for (int32_t g = 1; g <= LastTradeGood; ++g) {
            LocationPrices[Sys][Here][g] = 0;
            LocationStock[Sys][Here][g] = 0;
        }
        LocationPrices[Sys][Here][Medicals] = 300;
        LocationStock[Sys][Here][Medicals] = 50;
        ActiveMission = {};
        TutorialActive = 0;
        SelectedGood = Medicals;
        TradeQuantity = 10;
        boxes.Clear();
    }

};

// What must be left after the action, as absolute values and not as differences from the start.
struct Outcome {
    int32_t credits;
    int32_t cargo;     // of the selected good
    int32_t stock;     // of the selected good here
    std::string text;  // of the one box shown; "" none
};

// arrange changes the state that Reset leaves and may be empty when that state already fits. The
// action is a plain function pointer, as the trade actions have neither arguments nor result.
struct Case {
    const char* name;
    std::function<void()> arrange;
    void (*action)();
    Outcome expected;
};

} // namespace

TEST_F(TradeActions, EachActionMovesMoneyAndGoodsOrRefusesWithItsText)
{
    const char* noCredits = "You do not have enough credits for this purchase.";
    const char* atWar = "This planet is controlled by an enemy faction. You cannot trade here.";
    const char* criminal = "You have been flagged criminal and cannot trade here as long as the flag has not weared off!";
    const char* hideoutSale = "You cannot sell goods at a pirate hideout.";
    // Kind and owner are changed together, so that the flag set for the pirates in a case below
    // concerns the owner of this market.
    auto hideout = [] {
        HereRow()[Loc::Kind] = Loc::KindPirateHideout;
        HereRow()[Loc::Owner] = Fac::Pirates;
    };
    // The price is set because Reset leaves tobacco without one. Its stock stays 0, so the stock
    // after a sale shows directly how many units the market took in.
    auto holdContraband = [] {
        SelectedGood = Tobacco;
        PlayerCargo[Tobacco] = 10;
        Price(Tobacco) = 1'000;
    };
    // Buying takes the smallest of quantity, stock and free space: asked for 100 with 25 of 50
    // units free and 50 in stock, it takes 25 for 7,500 and leaves 2,500 credits. Money is treated
    // differently by the two actions. With 1,000 credits BuyGoods refuses ten units outright,
    // while BuyAllGoods takes the three it can pay for and leaves 100. A full hold or an empty
    // stock ends quietly, without a box.
    const Case cases[] = {
        {"buy", {}, BuyGoods, {7'000, 10, 40, ""}},
        {"buy more than the stock", [] { Stock(Medicals) = 4; }, BuyGoods, {8'800, 4, 0, ""}},
        {"buy more than the free space",
         [] { TradeQuantity = 100; PlayerCargo[1] = 25; }, BuyGoods, {2'500, 25, 25, ""}},
        {"buy without the money", [] { Player[PlayerF::Credits] = 1'000; }, BuyGoods,
         {1'000, 0, 50, noCredits}},
        {"buy all with the money for three", [] { Player[PlayerF::Credits] = 1'000; }, BuyAllGoods,
         {100, 3, 47, ""}},
        {"buy with a full hold", [] { PlayerCargo[1] = 50; }, BuyGoods, {10'000, 0, 50, ""}},
        {"buy from an empty market", [] { Stock(Medicals) = 0; }, BuyAllGoods,
         {10'000, 0, 0, ""}},
        {"buy a good without a price here", [] { Price(Medicals) = 0; }, BuyGoods,
         {10'000, 0, 50, "Please first select a good to buy/transfer."}},
        {"buy at war", [] {
             HereRow()[Loc::Owner] = Fac::Coalition;
             Factions[Player[PlayerF::Faction]][Fac::AtWar(Fac::Coalition)] = 1;
         }, BuyGoods, {10'000, 0, 50, atWar}},
        {"buy flagged criminal", [] { Factions[Player[PlayerF::Faction]][Fac::CriminalFlag] = 5; },
         BuyGoods, {10'000, 0, 50, criminal}},
        {"buy another good than supplies in the tutorial", [] { TutorialActive = 1; TutorialStep = 5; }, BuyGoods,
         {10'000, 0, 50, "For the purpose of this tutorial please select the \"SUPPLIES\" and later buy at least "
                         "one unit of this kind of good."}},
        {"buy in open space", [] { PlayerShip[Ship::Location] = -2; }, BuyGoods,
         {10'000, 0, 50, "You cannot trade goods at this location."}},
        {"contraband where no market sells it", [] { SelectedGood = Tobacco; }, BuyGoods,
         {10'000, 0, 0, "Please first select a good to buy/transfer."}},
        {"contraband at a hideout, flagged criminal there", [&] {
             // The pirates' criminal flag doesn't stop the purchase at their own hideout, unlike
             // the flag in the case above: ten units at 800 cost 8,000 and leave 2,000.
             hideout();
             Factions[Fac::Pirates][Fac::CriminalFlag] = 5;
             SelectedGood = Tobacco;
             Price(Tobacco) = 800;
             Stock(Tobacco) = 30;
         }, BuyGoods, {2'000, 10, 20, ""}},
        {"sell", [] { PlayerCargo[Medicals] = 15; }, SellGoods, {13'000, 5, 60, ""}},
        {"sell more than held", [] { PlayerCargo[Medicals] = 4; }, SellGoods, {11'200, 0, 54, ""}},
        {"sell nothing held", {}, SellGoods, {10'000, 0, 50, ""}},
        {"sell at a hideout", [&] { hideout(); holdContraband(); }, SellGoods,
         {10'000, 10, 0, hideoutSale}},
        {"sell all contraband where nothing was bought today", holdContraband, SellAllGoods,
         {20'000, 0, 0, ""}},
        {"sell all contraband where goods were bought today", [&] {
             // Same sale and same money as the case before, but with BoughtToday set the ten units
             // go into the market's stock; without it the stock stays 0.
             holdContraband();
             HereRow()[Loc::BoughtToday] = 1;
         }, SellAllGoods, {20'000, 0, 10, ""}},
        {"sell past the top of the credits",
         [] { Player[PlayerF::Credits] = MaxInt32 - 100; PlayerCargo[Medicals] = 10;
                               // Ten units at 1,000,000,000 are far beyond a 32-bit integer, even
                               // before they are added. The credits must stop at MaxInt32 and not
                               // wrap to a negative number.
                               Price(Medicals) = 1'000'000'000; }, SellGoods, {MaxInt32, 0, 60, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // An empty std::function throws when it is called, so cases with {} skip this step.
        if (c.arrange) c.arrange();
        // Taken after arrange, which may select tobacco, and before the action, so that cargo and
        // stock are compared for the good the action was started with.
        const int32_t good = SelectedGood;
        c.action();
        EXPECT_EQ(Player[PlayerF::Credits], c.expected.credits);
        EXPECT_EQ(PlayerCargo[good], c.expected.cargo);
        EXPECT_EQ(Stock(good), c.expected.stock);
        if (c.expected.text.empty()) {
            EXPECT_EQ(boxes.Count(), 0u);
        } else {
            // Stops the test when there is no box, since the next line reads the first one.
            ASSERT_EQ(boxes.Count(), 1u);
            EXPECT_EQ(boxes[0].text, c.expected.text);
        }
    }
}

TEST_F(TradeActions, ExperienceComesFromSalesOnceTheMarketHasNotSoldToThePlayerToday)
{
    PlayerCargo[Medicals] = 10;
    Player[PlayerF::SellForExperienceHintShown] = 0;
    // Ten medicals earn 200 points, 20 a unit. With the hint not yet shown, the sale brings two
    // boxes, the second being the hint.
    SellGoods();
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], 200);
    EXPECT_EQ(boxes.Count(), 2u) << "the experience message and the hint, once per game";
    EXPECT_EQ(boxes[1].text, "When you sell goods in the future you will still receive experience points, but you "
                             "only receive this information once per game.");

    Reset();
    // Buying marks the market for today, so selling the same ten units back returns the 3,000
    // credits but earns no points.
    BuyGoods();
    SellAllGoods();
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], 0) << "goods bought here today earn nothing when sold back";
    EXPECT_EQ(Player[PlayerF::Credits], 10'000);

    Reset();
    // The counter has an upper end: 99,999,990 + 20 would be 100,000,010, yet it must stop at
    // 100,000,001. The points are still counted for all 20 units, 20 * 20 = 400.
    Player[PlayerF::CargoTraded] = 99'999'990;
    PlayerCargo[Medicals] = 20;
    SellAllGoods();
    EXPECT_EQ(Player[PlayerF::CargoTraded], 100'000'001);
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], 400);
}

TEST_F(TradeActions, AnAsteroidFieldOffersAStorageThatKeepsGoodsForNothing)
{
    HereRow()[Loc::AsteroidField] = 1;
    Price(Medicals) = 0;
    Stock(Medicals) = 0;
    PlayerCargo[Medicals] = 10;
    Player[PlayerF::Credits] = 60'000;

    // Answer 2 declines the offer and answer 1 accepts it.
    boxes.Answer("FMessage2", 2);
    SellGoods();
    EXPECT_EQ(PlayerCargo[Medicals], 10) << "declined: nothing sold, no message";
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Build storage?");

    boxes.Answer("FMessage2", 1);
    // One call both builds the storage and puts the goods in. The credits fall from 60,000 to
    // 10,000, so the storage costs 50,000, and the ten units move into the stock without payment.
    SellGoods();
    EXPECT_EQ(Player[PlayerF::Credits], 10'000);
    EXPECT_EQ(HereRow()[Loc::Storage], 1);
    EXPECT_EQ(PlayerCargo[Medicals], 0);
    EXPECT_EQ(Stock(Medicals), 10);
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], 0) << "nothing is earned at the player's own storage";

    // Taking goods back from the storage is free and must not set BoughtToday, which would count
    // it as a purchase from a market.
    BuyAllGoods();
    EXPECT_EQ(PlayerCargo[Medicals], 10);
    EXPECT_EQ(Stock(Medicals), 0);
    EXPECT_EQ(Player[PlayerF::Credits], 10'000);
    EXPECT_EQ(HereRow()[Loc::BoughtToday], 0);

    // Reset leaves 10,000 credits, less than the storage costs. The player is asked first and
    // refused after saying yes, and nothing is built.
    Reset();
    HereRow()[Loc::AsteroidField] = 1;
    PlayerCargo[Medicals] = 10;
    boxes.Answer("FMessage2", 1);
    SellGoods();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Build storage?", "N/A"}));
    EXPECT_EQ(boxes[1].text, "You do not have enough money.");
    EXPECT_EQ(HereRow()[Loc::Storage], 0);
}

TEST_F(TradeActions, SellingTheMissionsGoodAtItsTargetDeliversItAndTheLastUnitsCompleteIt)
{
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Kind] = MissionKind::Supply;
    ActiveMission[Mission::Reward] = 12'345;
    ActiveMission[Mission::TargetSystem] = Sys;
    ActiveMission[Mission::TargetLocation] = Here;
    ActiveMission[Mission::Good] = Medicals;
    ActiveMission[Mission::Quantity] = 30;
    PlayerCargo[Medicals] = 30;
    // A step of 25 splits the delivery of 30 in two: the first sale brings 25 and leaves 5 open,
    // the second brings the last 5 although the step is larger.
    TradeQuantity = 25;

    SellGoods();
    EXPECT_EQ(Stock(Medicals), 0) << "the delivered goods leave the market with its own stock";
    EXPECT_EQ(ActiveMission[Mission::Quantity], 5);
    EXPECT_EQ(ActiveMission[Mission::Present], 1);

    SellGoods();
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
    // Delivered goods are paid at the market price on top of the reward: 10,000 + 9,000 + 12,345 =
    // 31,345 credits. The points add up likewise, 600 for the 30 units and 9,000 for the mission.
    EXPECT_EQ(Player[PlayerF::Credits], 10'000 + 30 * 300 + 12'345);
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], 30 * 20 + 9'000);
    ASSERT_EQ(boxes.Topics(), (std::vector<std::string>{"Mission completed!", ""}));
    EXPECT_EQ(boxes[0].text, "You have delivered the required amount of goods and successfully completed the "
                             "transport mission. You receive a reward of $ 12,345");

    Reset();
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Kind] = MissionKind::Transport;
    ActiveMission[Mission::TargetSystem] = Sys;
    ActiveMission[Mission::TargetLocation] = Here;
    ActiveMission[Mission::Good] = Medicals;
    ActiveMission[Mission::Quantity] = 30;
    PlayerCargo[Medicals] = 10;
    HereRow()[Loc::Owner] = Fac::Coalition;
    Factions[Player[PlayerF::Faction]][Fac::AtWar(Fac::Coalition)] = 1;
    // Both actions meet the same war. SellGoods is refused and leaves the cargo alone, while
    // SellAllGoods delivers the ten units held and lowers the open quantity from 30 to 20.
    SellGoods();
    EXPECT_EQ(PlayerCargo[Medicals], 10) << "an enemy's market refuses a single sale";
    SellAllGoods();
    EXPECT_EQ(PlayerCargo[Medicals], 0) << "but takes the whole delivery";
    EXPECT_EQ(ActiveMission[Mission::Quantity], 20);
}

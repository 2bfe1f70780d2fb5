/*
 * Pins how much of each good a market holds after UpdateMarketStock: the limit that cuts a large
 * stock, the random restock, and the missions, story choices and perks that empty or fill it. The
 * tests set LocationStock to a known amount, run the update for one or more days and read the same
 * table again. Since limit and restock are random, they compare with ranges or long-run shares
 * rather than single values. Contraband is read at the hideout and legal goods at the planet,
 * because each market is emptied of the other kind.
 */
#include "WorldFixture.h"

#include "simulation/Markets.h"
#include "simulation/NewsList.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <functional>

namespace {

constexpr int32_t Supplies = 1, Medicals = 2, Weapons = 3;
constexpr int32_t Planet = 3, Hideout = 4;
// Far above every limit in the table below, the highest being 1320, so that the stock left after a
// day is the limit itself.
constexpr int32_t Plenty = 100000;

// Returns the first class of the wanted size, or 0 if there is none, so the tests need no fixed
// class numbers.
int32_t ClassOfSize(int32_t size)
{
    for (int32_t c = 1; c <= LastShipClass; ++c)
        if (GetShipClassValue(c, ShipAttr::SizeClass) == size) return c;
    return 0;
}

// System 1 has a farming planet (location 3) and a pirate hideout (location 4).
class MarketStock : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        MakeSystem(1, 1);
        MakeLocation(1, Planet, 1);
        MakeLocation(1, Hideout, -3);
        // Size 2 is the neutral ship: it gives the same limits as size 1, while sizes 3 and 5
        // raise them.
        PlayerShip[Ship::ShipClass] = ClassOfSize(2);
    }

    // Fills contraband on the planet and legal goods at the hideout too, so a test can see the
    // update take them away.
    static void FillAll(int32_t units)
    {
        for (int l : {Planet, Hideout})
            for (int g = FirstTradeGood; g <= LastTradeGood; ++g) LocationStock[1][l][g] = units;
    }

    // The stock after one day from plenty, which the limit cuts down; seeded alike for every case.
    static int32_t LimitAfterOneDay(int32_t location, int32_t good)
    {
        FillAll(Plenty);
        UpdateMarketStock();
        return LocationStock[1][location][good];
    }
};

TEST_F(MarketStock, LimitsDependOnThePriceTheShipAndConnections)
{
    struct Case {
        const char* name;
        int32_t good;
        std::function<void()> arrange;
        int32_t lowest, highest;  // base limit M and M + M div 3 - 1, with the bonuses after
    };
    // Ship size goes into the base limit before the random part: size 3 makes M 200, so the top is
    // 200 + 66 - 1 = 265. A boom multiplies the finished limit instead: 100 to 132 becomes 1000 to
    // 1320.
    const Case cases[] = {
        {"cheap good", Supplies, [] {}, 100, 132},
        {"middle price", Medicals, [] {}, 50, 65},
        {"dear good", Weapons, [] {}, 30, 39},
        {"fighter", Supplies, [] { PlayerShip[Ship::ShipClass] = ClassOfSize(1); }, 100, 132},
        {"size class 3 doubles", Supplies, [] { PlayerShip[Ship::ShipClass] = ClassOfSize(3); }, 200, 265},
        {"size class 5 four times", Weapons, [] { PlayerShip[Ship::ShipClass] = ClassOfSize(5); }, 120, 159},
        {"connections +25 %", Supplies, [] { PlayerAbilities[Ability::Connections] = 1; }, 125, 165},
        {"advanced connections +50 %", Supplies,
         [] { PlayerAbilities[Ability::Connections] = PlayerAbilities[Ability::AdvancedConnections] = 1; }, 150, 198},
        {"alien traders boom: x10", Supplies, [] { AddNews(NewsType::Durerizis, 1); }, 1000, 1320},
        {"a boom whose days ran out", Supplies, [] { AddNews(NewsType::Durerizis, 1, 0, 0); }, 100, 132},
        {"contraband peak booms prohibited goods only", Supplies, [] { AddNews(NewsType::ContrabandPeak, 1); }, 100,
         132},
        {"contraband peak at the hideout", Good::Rum, [] { AddNews(NewsType::ContrabandPeak, 1); }, 500, 660},
        {"story: half the limit", Supplies, [] { SetLocationEffect(1, 5, 1, 18, 0, 0); }, 50, 66},
        {"story: limit of the good x 200 %", Supplies, [] { SetLocationEffect(1, 5, 2, 20, 200, Supplies); }, 200,
         264},
        {"story: limit of another good", Supplies, [] { SetLocationEffect(1, 5, 2, 20, 200, Medicals); }, 100, 132},
        {"perk: limit +50 %", Supplies, [] { StarSystems[1][Sys::Perk3Kind] = 19; }, 150, 198},
    };
    for (const Case& c : cases) {
        SetUp();
        c.arrange();
        // Read where the good is sold. Rum on the planet would be 0 whatever its limit.
        const int32_t location = IsProhibitedGood(c.good) ? Hideout : Planet;
        const int32_t limit = LimitAfterOneDay(location, c.good);
        EXPECT_GE(limit, c.lowest) << c.name;
        EXPECT_LE(limit, c.highest) << c.name;
    }
}

TEST_F(MarketStock, StockIsEmptiedOrFilledByMissionsAndStory)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool suppliesEmpty, medicalsEmpty;
    };
    auto offer = [](int32_t kind, int32_t location, int32_t good) {
        TDataRow& m = MissionBoards[1][2];
        m[Mission::Present] = 1;
        m[Mission::Kind] = kind;
        m[Mission::TargetLocation] = location;
        m[Mission::TargetSystem] = 1;
        m[Mission::Good] = good;
        // A pointer, because a lambda with a deduced return type would drop the reference and
        // return a copy of the row.
        return &m;
    };
    // Moves the mission off the board, so that only ActiveMission can cause the empty stock. The
    // offer is written first and then cleared, which leaves no trace of it for the update to find.
    auto accept = [&](int32_t kind, int32_t location, int32_t good) {
        ActiveMission = *offer(kind, location, good);
        MissionBoards[1][2].fill(0);
    };
    const Case cases[] = {
        {"nothing", [] {}, false, false},
        {"a transport offered to this market", [&] { offer(3, Planet, Supplies); }, true, false},
        {"a transport offered to another market", [&] { offer(3, 7, Supplies); }, false, false},
        {"a patrol offer names no good", [&] { offer(2, Planet, Supplies); }, false, false},
        {"an accepted transport", [&] { accept(3, Planet, Medicals); }, false, true},
        {"an accepted combat transport", [&] { accept(11, Planet, Supplies); }, true, false},
        {"an accepted supply mission, any market of the system", [&] { accept(6, 9, Supplies); }, true, false},
        {"story: no stock of the good, the others full", [] { SetLocationEffect(1, 6, 1, 10, 0, Medicals); }, false,
         true},
        {"story: no stock at all", [] { SetLocationEffect(1, 6, 2, 17, 0, 0); }, true, true},
        {"perk: no stock of the good", [] {
             StarSystems[1][Sys::Perk4Kind] = 10;
             StarSystems[1][Sys::Perk4Kind + Sys::PerkGoodOffset] = Supplies;
         }, true, false},
        {"perk: no stock at all", [] { StarSystems[1][Sys::Perk1Kind] = 17; }, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        c.arrange();
        // Filled after arrange with 40, which is above zero but below the lowest limit for
        // Supplies (100) and Medicals (50). A stock of 0 afterwards can then only come from the
        // rule under test.
        FillAll(40);
        UpdateMarketStock();
        EXPECT_EQ(LocationStock[1][Planet][Supplies] == 0, c.suppliesEmpty) << c.name;
        EXPECT_EQ(LocationStock[1][Planet][Medicals] == 0, c.medicalsEmpty) << c.name;
    }

    // A story ban on one good sets every other good to its full limit, day after day.
    SetUp();
    SetLocationEffect(1, 6, 1, 10, 0, Medicals);
    for (int day = 0; day < 20; ++day) {
        // Starting from zero, an ordinary restock could bring only a few units and on most days
        // none. Reaching 100 on all 20 days shows that the stock is set to the limit, not added
        // to.
        LocationStock[1][Planet][Supplies] = 0;
        UpdateMarketStock();
        ASSERT_GE(LocationStock[1][Planet][Supplies], 100);
        ASSERT_EQ(LocationStock[1][Planet][Medicals], 0);
    }
}

TEST_F(MarketStock, RestockingAddsUpToThreeTimesTheAmountOnAboutOneDayInTen)
{
    for (int l = 5; l <= 10; ++l) MakeLocation(1, l, 2);
    int restocks = 0, days = 0;
    for (int day = 0; day < 300; ++day) {
        // Emptied each day so that any stock afterwards is that day's restock and not a remainder.
        for (int l = 3; l <= 10; ++l) LocationStock[1][l][Supplies] = 0;
        UpdateMarketStock();
        // Counts only the six planets of type 2. The farming planet and the hideout are left out,
        // as their stock follows other amounts.
        for (int l = 5; l <= 10; ++l) {
            const int32_t stock = LocationStock[1][l][Supplies];
            ASSERT_GE(stock, 0);
            ASSERT_LE(stock, 15) << "5 x 3 for a legal good";
            restocks += stock > 0;
            ++days;
        }
    }
    // r <= 20 of R(200): 21 days in 200.
    EXPECT_NEAR(static_cast<double>(restocks) / days, 21.0 / 200, 0.03);
}

TEST_F(MarketStock, OwnFactionProductionScalesTheRestockAndAZeroAmountLeavesTheStock)
{
    StarSystems[1][Sys::Owner] = Fac::OwnFaction;
    StarSystems[1][Sys::Production] = 1;  // a third: weapons restock 1 div 3 = 0
    FillAll(Plenty);
    UpdateMarketStock();
    EXPECT_EQ(LocationStock[1][Planet][Weapons], Plenty) << "not even the limit applies";
    // The amount for Supplies stays above zero after the cut to a third, so the limit does apply
    // to them.
    EXPECT_LE(LocationStock[1][Planet][Supplies], 132);
}

TEST_F(MarketStock, ContrabandIsSoldOnlyAtHideoutsEvenInABoom)
{
    AddNews(NewsType::ContrabandPeak, 1);
    AddNews(NewsType::Durerizis, 1);
    // Each market starts with goods it may not sell, so the zeros below show that they are removed
    // and not just never added, even while both booms raise the limits.
    FillAll(50);
    for (int day = 0; day < 30; ++day) UpdateMarketStock();
    for (int g = FirstTradeGood; g <= LastTradeGood; ++g) {
        if (IsProhibitedGood(g)) EXPECT_EQ(LocationStock[1][Planet][g], 0) << g;
        else EXPECT_EQ(LocationStock[1][Hideout][g], 0) << g;
    }
    EXPECT_GT(LocationStock[1][Hideout][Good::Rum], 0);
    EXPECT_GT(LocationStock[1][Planet][Supplies], 0);
}

TEST_F(MarketStock, StackedBoomsSaturateInsteadOfWrapping)
{
    // Each boom multiplies by ten, so eight of them already take a limit of 100 to ten billion,
    // past what 32 bits can hold.
    for (int i = 0; i < LastNewsItem; ++i) AddNews(NewsType::Durerizis, 1);
    PlayerShip[Ship::ShipClass] = ClassOfSize(5);
    // Only 5 below the largest value: a restock of 6 or more would overflow a plain addition and
    // leave a negative stock.
    FillAll(MaxInt32 - 5);
    for (int day = 0; day < 30; ++day) UpdateMarketStock();
    EXPECT_GT(LocationStock[1][Planet][Supplies], 0);
    EXPECT_GT(LocationStock[1][Hideout][Good::Rum], 0);
}

} // namespace

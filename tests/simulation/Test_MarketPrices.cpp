/*
 * Pins the price rules for trade goods: the level a system gets from supply, ownership, news,
 * neighbours, story choices and perks, and the daily walk that turns this level into prices at
 * planets and hideouts. Most tests rebuild a small linked galaxy, change one thing in the global
 * tables and compare ComputeSystemPriceLevel with an exact number. The others run
 * UpdateMarketPrices for one or more days and check the trends, location prices and known prices
 * it leaves behind. The exact numbers depend on integer division and on the order in which the
 * percentages are applied.
 */
#include "WorldFixture.h"

#include "simulation/Markets.h"
#include "simulation/NewsList.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr int32_t Supplies = 1, Medicals = 2, Weapons = 3;
// Location types above zero are planets; the tests also pass -1 for a wormhole and -3 for a
// hideout.
constexpr int32_t Agricultural = 1, Mining = 2, Industrial = 4;

// System 1 (Federation, agricultural) trades through a one-way wormhole with system 2 of the same
// owner, which has no supply of its own: system 1's level is then its own rules alone.
class MarketPrices : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        MakeSystem(1, 1, Agricultural);
        MakeSystem(2, 1, Agricultural);
        MakeSystem(3, 1, Agricultural);
        OneWay(1, 2, 2);
    }

    // Links s to d from this side only. A way back needs a second call, and some cases below add
    // one to send an effect through the neighbour and home again.
    static void OneWay(int32_t s, int32_t l, int32_t d)
    {
        MakeLocation(s, l, -1);
        Locations[s][l][Loc::Destination] = d;
    }
};

TEST_F(MarketPrices, LevelFollowsSupplyContrabandEventsNeighboursAndStory)
{
    struct Case {
        const char* name;
        int32_t good;
        std::function<void()> arrange;
        int32_t level;
    };
    // The percentages work on the running result. Medicals without supply stand at 390; one need
    // adds 80 % for 702, and a second adds 80 % of that, which gives 1263 after rounding down. Rum
    // starts from 500, so 30 div 3 = 10 % makes 550, and 50 div 3 = 16 % makes 580.
    const Case cases[] = {
        {"no supply: +30 %", Supplies, [] {}, 130},
        {"six farms, supply 60: -40 %", Supplies,
         [] { for (int l = 3; l <= 8; ++l) MakeLocation(1, l, Agricultural); }, 60},
        {"contraband in an ordinary system: 30 div 3", Good::Rum, [] {}, 550},
        {"contraband in a capital: 300 div 3", Good::Rum, [] { StarSystems[1][Sys::Type] = Sys::Capital; }, 1000},
        {"contraband in a local capital: 50 div 3", Good::Rum,
         [] { StarSystems[1][Sys::Type] = Sys::LocalCapital; }, 580},
        {"rum in a Dedivez capital: (300 div 4 - 40) div 3", Good::Rum,
         [] {
             StarSystems[1][Sys::Type] = Sys::Capital;
             StarSystems[1][Sys::Owner] = StarSystems[2][Sys::Owner] = 4;
         },
         555},
        {"dreamdisc in a Federation capital", Good::Dreamdisc,
         [] { StarSystems[1][Sys::Type] = Sys::Capital; }, 555},
        {"two needs for the good apply twice", Medicals,
         [] { AddNews(NewsType::Need, 1, Medicals), AddNews(NewsType::Need, 1, Medicals); }, 1263},
        {"a need for another good does nothing", Medicals, [] { AddNews(NewsType::Need, 1, Supplies); }, 390},
        {"a surplus", Supplies, [] { AddNews(NewsType::Surplus, 1, Supplies); }, 97},
        {"pirates attack: every good +40 %", Weapons, [] { AddNews(NewsType::PiratesAttack, 1); }, 1092},
        {"plunder", Supplies, [] { AddNews(NewsType::Plunder, 1); }, 182},
        {"contraband peak: prohibited goods only", Supplies, [] { AddNews(NewsType::ContrabandPeak, 1); }, 130},
        {"contraband peak on rum", Good::Rum, [] { AddNews(NewsType::ContrabandPeak, 1); }, 407},
        {"patrols have no price effect", Supplies, [] { AddNews(NewsType::Patrols, 1); }, 130},
        {"an event whose days ran out", Supplies, [] { AddNews(NewsType::Plunder, 1, 0, 0); }, 130},
        {"alien traders: -80 %", Supplies, [] { AddNews(NewsType::Durerizis, 1); }, 26},
        {"never below 10", Supplies,
         [] { AddNews(NewsType::Durerizis, 1), AddNews(NewsType::Durerizis, 1); }, 10},
        {"a need next door moves a third of the way", Supplies, [] { AddNews(NewsType::Need, 2, Supplies); }, 164},
        {"a need two jumps away moves a sixth", Supplies,
         [] {
             // Makes the chain 1 to 2 to 3. The need would lift 130 to 234, a gap of 104; a sixth
             // of it is 17, hence 147, while the case before takes a third, 34, hence 164.
             OneWay(2, 1, 3);
             AddNews(NewsType::Need, 3, Supplies);
         },
         147},
        {"neighbour industry lowers weapons", Weapons,
         [] {
             // The fourth argument gives the location an owner. The later case with the same two
             // industries leaves it out and stays at 780.
             MakeLocation(2, 3, Industrial, 1);
             MakeLocation(2, 4, Industrial, 1);
         },
         749},
        {"the way back: the system's own need counts a sixth more through its neighbour", Medicals,
         [] {
             OneWay(2, 1, 1);
             AddNews(NewsType::Need, 1, Medicals);
         },
         795},
        {"a neighbour's unowned industry does not count", Weapons,
         [] {
             MakeLocation(2, 3, Industrial);
             MakeLocation(2, 4, Industrial);
         },
         780},
        {"contraband next to a capital: +20 x 2", Good::Rum,
         [] { StarSystems[2][Sys::Type] = Sys::Capital; }, 770},
        {"story choice: -50 %", Supplies, [] { SetLocationEffect(1, 3, 1, 12, 0, Supplies); }, 65},
        {"story choice: +50 %", Supplies, [] { SetLocationEffect(1, 3, 2, 15, 0, Supplies); }, 195},
        {"story choice for another good", Supplies, [] { SetLocationEffect(1, 3, 1, 12, 0, Medicals); }, 130},
        {"story choice not yet made", Supplies, [] { SetLocationEffect(1, 3, 0, 12, 0, Supplies); }, 130},
        {"system perk x5", Supplies,
         [] {
             StarSystems[1][Sys::Perk2Kind] = 16;
             StarSystems[1][Sys::Perk2Kind + Sys::PerkGoodOffset] = Supplies;
         },
         650},
        {"system perk -80 % for another good", Supplies,
         [] {
             StarSystems[1][Sys::Perk1Kind] = 13;
             StarSystems[1][Sys::Perk1Kind + Sys::PerkGoodOffset] = Medicals;
         },
         130},
    };
    for (const Case& c : cases) {
        // SetUp has to come before arrange, since it rebuilds the world and would wipe out the
        // case's changes.
        SetUp();
        c.arrange();
        EXPECT_EQ(ComputeSystemPriceLevel(1, c.good), c.level) << c.name;
    }
}

TEST_F(MarketPrices, IsolatedAndBesiegedSystemsPayAMarkupOfHalfToAlmostAll)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int32_t before;  // the level before the markup
    };
    const Case cases[] = {
        {"the only neighbour has another owner", [] { StarSystems[2][Sys::Owner] = 2; }, 130},
        {"the neighbour's owner is at war with us",
         [] {
             StarSystems[2][Sys::Owner] = 2;
             Factions[2][Fac::AtWar(1)] = 1;
         },
         130},
        {"besieged: 150 % and its wormholes do not count", [] { StarSystems[1][Sys::Sieged] = 1; }, 150},
        {"a besieged neighbour does not count", [] { StarSystems[2][Sys::Sieged] = 1; }, 130},
    };
    for (const Case& c : cases) {
        int32_t lowest = MaxInt32, highest = 0;
        SetUp();
        c.arrange();
        for (int seed = 0; seed < 200; ++seed) {
            // Only the seed differs between rounds, so the spread from lowest to highest comes
            // from the random markup alone.
            SeedRandom(static_cast<uint64_t>(seed));
            const int32_t level = ComputeSystemPriceLevel(1, Supplies);
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
        // For a level of 130 the markup must give 195 up to 259. The lowest of the 200 draws may
        // lie up to 2 above the bottom and the highest has to reach 257, because the outermost
        // values need not be drawn.
        EXPECT_GE(lowest, c.before + c.before / 2) << c.name;
        EXPECT_LE(lowest, c.before + c.before / 2 + 2) << c.name;
        EXPECT_GE(highest, c.before * 2 - 3) << c.name;
        EXPECT_LT(highest, c.before * 2) << c.name;
    }
}

TEST_F(MarketPrices, WalksStayWithinTenAndThirtyPercentAndHideoutsSellContrabandForLess)
{
    MakeLocation(1, 3, Mining);  // no supply of Supplies
    MakeLocation(1, 4, Mining);
    MakeLocation(1, 5, -3);
    for (int day = 0; day < 1500; ++day) {
        UpdateMarketPrices();
        const int32_t level = 130;  // no event, no story: the level is the same every day
        // The system price walks at most 10 % around 130, from 117 to 143. Each location then
        // walks up to 30 % around that price, so the two checks below allow about 82 to about 185.
        ASSERT_LE(std::abs(SystemPriceTrends[1][Supplies]), Percent(level, 10));
        const int32_t average = (LocationPrices[1][3][Supplies] + LocationPrices[1][4][Supplies]) / 2;
        ASSERT_EQ(KnownPrices[1][Supplies], average) << "hideouts do not count";
        for (int l : {3, 4, 5}) {
            ASSERT_GE(LocationPrices[1][l][Supplies], 117 - Percent(117, 30));
            ASSERT_LE(LocationPrices[1][l][Supplies], 143 + Percent(143, 30));
        }
    }
    EXPECT_EQ(KnownPrices[2][Supplies], 0) << "a system without markets has no price";

    // One day from still trends: the planet and the hideout walk from the same system price.
    const auto hideoutRum = [](int peaks) {
        for (int l : {3, 5}) LocationPriceTrends[1][l][Good::Rum] = 0;
        // Peaks from the previous call would otherwise still count towards the hideout price.
        for (TDataRow& item : NewsItems) item.fill(0);
        // Peaks whose price effect is in an unlinked system, but whose hideout rule names ours.
        for (int i = 0; i < peaks; ++i) NewsItems[AddNews(NewsType::ContrabandPeak, 3)][News::System2] = 1;
        UpdateMarketPrices();
        // With no contraband discount on a planet, taking its trend off its price gives back the
        // system price, which the hideout's expected price then starts from.
        const int32_t system = LocationPrices[1][3][Good::Rum] - LocationPriceTrends[1][3][Good::Rum];
        int32_t expected = system + LocationPriceTrends[1][5][Good::Rum];
        // The discount comes first and each peak adds a fifth of the result so far. A price of 500
        // falls to 400, one peak makes it 480, and three make it 691. Doing this in another order
        // can round differently.
        expected -= expected / 5;
        for (int i = 0; i < peaks; ++i) expected += expected / 5;
        return std::pair{LocationPrices[1][5][Good::Rum], expected};
    };
    for (int peaks : {0, 1, 3}) {
        const auto [price, expected] = hideoutRum(peaks);
        EXPECT_EQ(price, expected) << peaks << " contraband peaks";
    }
}

TEST_F(MarketPrices, StackedEventsAndPerksSaturateInsteadOfWrapping)
{
    MakeLocation(1, 3, Agricultural);
    for (int i = 0; i < LastNewsItem; ++i) AddNews(NewsType::Need, 1, Good::Rum);
    for (int field : {Sys::Perk1Kind, Sys::Perk2Kind, Sys::Perk3Kind, Sys::Perk4Kind}) {
        // Four perks that each multiply by five make 625 times on their own, on top of the 80 %
        // that each stacked need adds.
        StarSystems[1][field] = 16;
        StarSystems[1][field + Sys::PerkGoodOffset] = Good::Rum;
    }
    // Runs the whole price update on the extreme level as well: a sum that wrapped in the walk
    // would show up as a negative price below.
    for (int day = 0; day < 3; ++day) UpdateMarketPrices();
    EXPECT_EQ(ComputeSystemPriceLevel(1, Good::Rum), MaxInt32);
    EXPECT_GT(LocationPrices[1][3][Good::Rum], 0);
    EXPECT_GT(KnownPrices[1][Good::Rum], 0);
}

// IsPlanetMarket is the narrower test: a hideout passes IsMarket but not this one. Location 2 is
// the wormhole that SetUp made, and location 7 was never filled.
TEST_F(MarketPrices, MarketsArePlanetsWithoutAsteroidsAndHideouts)
{
    MakeLocation(1, 3, Agricultural);
    MakeLocation(1, 4, Agricultural);
    Locations[1][4][Loc::AsteroidField] = 1;
    MakeLocation(1, 5, -3);
    MakeLocation(1, 6, -2);
    EXPECT_TRUE(IsPlanetMarket(1, 3));
    EXPECT_FALSE(IsMarket(1, 4));
    EXPECT_TRUE(IsMarket(1, 5));
    EXPECT_FALSE(IsPlanetMarket(1, 5));
    EXPECT_FALSE(IsMarket(1, 6));
    EXPECT_FALSE(IsMarket(1, 2)) << "a wormhole";
    EXPECT_FALSE(IsMarket(1, 7)) << "nothing there";
}

} // namespace

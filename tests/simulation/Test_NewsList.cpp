/*
 * Checks how the news list is kept and how the daily galaxy update feeds on it and adds to it.
 * Items enter at place 1 and push the older ones down, so the tests look there for anything new. A
 * day is played by raising GameDate and then calling UpdateGalaxyEvents, which counts items down,
 * may list a random event and applies the effect of rumours. The random tests run over many days
 * or events and check ranges, sets and rates, not single draws.
 */
#include "WorldFixture.h"

#include "simulation/Markets.h"
#include "simulation/NewsList.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

#include <set>
#include <string>

namespace {

class NewsList : public WorldTest {
protected:
    // The galaxy of the test: systems 1..30 with names, 26..30 owned by the Dedivez.
    void NameSystems()
    {
        for (int s = 1; s <= 30; ++s) MakeSystem(s, s > 25 ? 4 : 1);
    }

    // Runs days until a new item is listed; returns it (item 1), or fails after many days.
    static const TDataRow& NextEvent()
    {
        // The date must move before the update: an item counts as new when its day equals
        // GameDate, and a quiet day leaves an older item with an older day at place 1. The
        // reference returned is to the live row, so the next event overwrites what it shows.
        for (int day = 0; day < 5000; ++day) {
            ++GameDate;
            UpdateGalaxyEvents();
            if (NewsItems[1][News::Present] > 0 && NewsItems[1][News::Day] == GameDate) return NewsItems[1];
        }
        // ADD_FAILURE does not end the test, so a row still has to be returned.
        ADD_FAILURE() << "no event in 5000 days";
        return NewsItems[1];
    }
};

TEST_F(NewsList, PushMovesEveryItemDownAndLosesTheOldest)
{
    // Each item gets its own place as its day, so after one push place 2 must hold day 1, place 3
    // day 2, and so on.
    for (int i = 1; i <= LastNewsItem; ++i) {
        NewsItems[i][News::Present] = 1;
        NewsItems[i][News::Day] = i;
        NewsHeadlines[i] = "item " + std::to_string(i);
    }
    EXPECT_EQ(PushNewsItem(), 1);
    EXPECT_EQ(NewsItems[1], NewsItems[0]) << "the new item is a copy of the empty row";
    EXPECT_EQ(NewsHeadlines[1], "");
    for (int i = 2; i <= LastNewsItem; ++i) {
        EXPECT_EQ(NewsItems[i][News::Day], i - 1);
        EXPECT_EQ(NewsHeadlines[i], "item " + std::to_string(i - 1));
    }
    EXPECT_EQ(NewsItems[LastNewsItem + 1][News::Present], 0) << "the oldest is gone, not moved past the list";

    ClearGameState();
    PushNewsItem();
    for (int i = 1; i <= LastNewsItem; ++i) EXPECT_EQ(NewsItems[i][News::Present], 0) << i;
}

TEST_F(NewsList, EventsCountDownToZeroAndStayListedWithoutEffect)
{
    NameSystems();
    // In a nameless system, where random events do not happen.
    AddNews(NewsType::Plunder, 33, 0, 200);
    NewsItems[1][News::Day] = GameDate = 1000;
    const std::string headline = NewsHeadlines[1] = "the marked item";
    // Plunder with days left raises the price by 40 percent, from 100 to 140; once the days are
    // used up the same call gives 100 again.
    EXPECT_EQ(ApplyEventPriceModifier(100, 1, 33), 140);
    for (int day = 0; day < 200; ++day) {
        ++GameDate;
        UpdateGalaxyEvents();
    }
    // Random events listed in the meantime have pushed the item down. At the rate of about 0.06 a
    // day tested below, 200 days bring some 12 of them, so it is looked up by its headline.
    int item = 1;
    while (NewsHeadlines[item] != headline) ++item;
    ASSERT_LE(item, LastNewsItem);
    EXPECT_EQ(NewsItems[item][News::DaysLeft], 0) << "on day N + 200";
    EXPECT_EQ(ApplyEventPriceModifier(100, 1, 33), 100);
    UpdateGalaxyEvents();
    EXPECT_EQ(NewsItems[item][News::DaysLeft], 0) << "stops at zero";
}

TEST_F(NewsList, RandomEventsHaveTheirTypesGoodsDaysSystemsAndHeadlines)
{
    NameSystems();
    SystemNames[7][Sys::TextName] = " ";  // a nameless slot is never the scene
    const std::set<int32_t> types = {1, 2, 3, 4, 10, 11};
    std::set<int32_t> seen;
    int events = 0;
    for (int day = 0; day < 3000; ++day) {
        ++GameDate;
        UpdateGalaxyEvents();
        const TDataRow& item = NewsItems[1];
        if (item[News::Present] == 0 || item[News::Day] != GameDate) continue;  // only the countdown ran
        ++events;
        const int32_t type = item[News::Type];
        seen.insert(type);
        ASSERT_TRUE(types.count(type)) << type;
        const int32_t s = item[News::System];
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 30);
        ASSERT_NE(s, 7);
        ASSERT_EQ(item[News::System2], s);
        ASSERT_GE(item[News::DaysLeft], 179);
        ASSERT_LE(item[News::DaysLeft], 269);
        std::string text;
        if (type == NewsType::Need || type == NewsType::Surplus) {
            const int32_t good = item[News::Subject];
            ASSERT_GE(good, 1);
            ASSERT_LE(good, 10);
            text = (type == NewsType::Need ? "Need for " : "Surplus of ") + GoodNames[good];
        } else {
            ASSERT_EQ(item[News::Subject], 0);
            text = type == 3 ? "Pirates attack" : type == 4 ? "Increased patrols" : type == 10 ? "Increased drosking"
                                                                                               : "Pirates plunder";
        }
        ASSERT_EQ(NewsHeadlines[1], SystemNames[s][Sys::TextName] + " : " + text);
    }
    // Equality works both ways: no other type turned up, and each of the six did.
    EXPECT_EQ(seen, types);
    // About 180 events are expected in 3000 days; the tolerance admits roughly 135 to 225.
    EXPECT_NEAR(events / 3000.0, 0.06, 0.015);
}

TEST_F(NewsList, AlienTradersComeAtStageNineButNotToDedivezSystems)
{
    NameSystems();
    Player[PlayerF::AlienStoryStage] = 9;
    AlienStoryLineAvailable = 1;
    int durerizis = 0;
    for (int n = 0; n < 400; ++n) {
        const TDataRow& item = NextEvent();
        if (item[News::Type] != NewsType::Durerizis) continue;
        ++durerizis;
        EXPECT_LE(item[News::System], 25);
        EXPECT_EQ(NewsHeadlines[1], SystemNames[item[News::System]][Sys::TextName] + " : Durerizis sighted");
    }
    // Draws 35..39 of 130, less the Dedivez sixth of the galaxy.
    EXPECT_GT(durerizis, 5);

    // The story stage stays at 9, so the availability flag alone must keep the traders away.
    AlienStoryLineAvailable = 0;
    for (int n = 0; n < 200; ++n) EXPECT_NE(NextEvent()[News::Type], NewsType::Durerizis);
}

TEST_F(NewsList, RumoursRaiseTheGovernorsPopularityUpToAboutEighty)
{
    NameSystems();
    struct Case {
        int32_t start, daysLeft;
    };
    // The cases are a start from nothing, an item whose days are already used up, and a start at
    // the ceiling, which must not move.
    for (const Case c : {Case{0, 100}, Case{60, 0}, Case{80, 100}}) {
        SetUp();
        NameSystems();
        AddNews(NewsType::CrimeNetwork, 3, 0, c.daysLeft);
        int32_t& popularity = Locations[3][2][Loc::GovernorPopularity];
        popularity = c.start;
        int32_t previous = popularity;
        // GameDate stands still here: the rise comes with each call of UpdateGalaxyEvents, not
        // with the date.
        for (int day = 0; day < 150; ++day) {
            UpdateGalaxyEvents();
            ASSERT_GE(popularity, previous);
            ASSERT_LE(popularity, c.start < 80 ? 80 : c.start);
            previous = popularity;
        }
        if (c.start < 80) EXPECT_GT(popularity, c.start) << "also after the item's days ran out";
        else EXPECT_EQ(popularity, c.start);
    }
}

} // namespace

/*
 * Runs the daily step of the news list and words the headlines of its galaxy events. NewsItems and
 * NewsHeadlines are parallel tables, where index n in one belongs to index n in the other, so they
 * are shifted and filled together. UpdateGalaxyEvents first ages the listed items, then on some
 * days pushes the list down and fills row 1. The headline is built last, because it needs the
 * final type, system and good.
 */
#include "simulation/NewsList.h"

#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"
#include "state/records/FactionRecord.h"

#include <string>

namespace {

constexpr int32_t EventChancePercent = 6;        // R(100) <= 5
constexpr int32_t EventDaysBase = 180;
constexpr int32_t EventDaysSpread = 90;
constexpr int32_t GoodDrawRange = 101;            // draws 11 and above count as no good
constexpr int32_t LastEventGood = 10;
constexpr int32_t MaxGoodDraws = 1000;
constexpr int32_t MaxSystemDraws = 101;
constexpr int32_t GovernorLocation = 2;           // whose popularity rumours raise
constexpr int32_t PopularityRiseThreshold = 100;  // R(100) + p + 20 < 100
constexpr int32_t PopularityRiseBias = 20;
constexpr int32_t AlienTradersStage = 9;

// The event types by the draw d = R(130) + 1.
struct EventBand {
    int32_t lastDraw;
    int32_t type;
};
constexpr EventBand EventBands[] = {
    {30, NewsType::Need},       {60, NewsType::Surplus},         {80, NewsType::PiratesAttack},
    {100, NewsType::Patrols},   {120, NewsType::ContrabandPeak}, {130, NewsType::Plunder},
};
constexpr int32_t EventDrawRange = 130;
constexpr int32_t AlienTradersFirstDraw = 35;
constexpr int32_t AlienTradersLastDraw = 39;

// The bands are tested in order, so lastDraw has to rise through the table. Draw 61 fails 30 and
// 60 and stops at 80, a pirate attack, which thus gets draws 61 to 80, 20 of the 130.
int32_t EventTypeForDraw(int32_t d)
{
    for (const EventBand& band : EventBands)
        if (d <= band.lastDraw) return band.type;
    return NewsType::Plunder;
}

// Draws 1 to 10 stand for themselves, while 0 and 11 to 100 become 0. A result without a base
// price above zero is drawn again; after 1000 tries the last one is returned even so.
int32_t DrawEventGood()
{
    int32_t good = 0;
    for (int32_t tries = 0; tries < MaxGoodDraws; ++tries) {
        good = Random(GoodDrawRange);
        if (good > LastEventGood) good = 0;
        if (GoodBasePrices[good] > 0) break;
    }
    return good;
}

bool SystemNameUsable(int32_t s)
{
    const std::string& name = SystemNames[s][Sys::TextName];
    return !name.empty() && name != " ";
}

// Draws from 1 to LastSystem, so system 0 never comes up. The first draw and up to 100 redraws
// make 101, and the last is returned without a check of its name.
int32_t DrawEventSystem()
{
    int32_t s = Random(LastSystem) + 1;
    for (int32_t draws = 1; draws < MaxSystemDraws && !SystemNameUsable(s); ++draws)
        s = Random(LastSystem) + 1;
    return s;
}

// The chance shrinks as popularity grows: at 30 a draw below 50 is needed, at 79 only a 0 will do,
// and from 80 on nothing is added.
void RaiseGovernorPopularity(const TDataRow& item)
{
    const int32_t s = item[News::System2];
    if (s < 0 || s >= SystemSlots) return;
    int32_t& popularity = Locations[s][GovernorLocation][Loc::GovernorPopularity];
    if (Random(100) + popularity + PopularityRiseBias < PopularityRiseThreshold) popularity += 1;
}

void CountDownItems()
{
    for (int32_t i = 1; i <= LastNewsItem; ++i) {
        TDataRow& item = NewsItems[i];
        if (item[News::Present] <= 0) continue;
        if (item[News::DaysLeft] > 0) item[News::DaysLeft] -= 1;
        // DaysLeft plays no part here: the rumours work for as long as the item is listed as
        // present.
        if (item[News::Type] == NewsType::CrimeNetwork) RaiseGovernorPopularity(item);
    }
}

} // namespace

int32_t PushNewsItem()
{
    // From the bottom up, so that every item moves before it is overwritten.
    for (int32_t i = LastNewsItem; i >= 1; --i) {
        NewsItems[i] = NewsItems[i - 1];
        NewsHeadlines[i] = NewsHeadlines[i - 1];
    }
    return 1;
}

void UpdateGalaxyEvents()
{
    // Comes before the push, so that a new item keeps its full days on the day it is listed.
    CountDownItems();
    if (Random(100) >= EventChancePercent) return;

    const int32_t n = PushNewsItem();
    TDataRow& item = NewsItems[n];
    item[News::Present] = 1;
    const int32_t d = Random(EventDrawRange) + 1;
    int32_t type = EventTypeForDraw(d);
    // Draws 35 to 39 lie inside the surplus band of 31 to 60, so the alien traders take their
    // share from the surpluses alone.
    if (d >= AlienTradersFirstDraw && d <= AlienTradersLastDraw &&
        Player[PlayerF::AlienStoryStage] == AlienTradersStage && AlienStoryLineAvailable == 1)
        type = NewsType::Durerizis;
    item[News::Type] = type;
    if (type == NewsType::Need || type == NewsType::Surplus) item[News::Subject] = DrawEventGood();
    item[News::Day] = GameDate;
    item[News::DaysLeft] = EventDaysBase + Random(EventDaysSpread);
    const int32_t s = DrawEventSystem();
    item[News::System] = s;
    // This test has to wait for the system draw. No good was drawn for the alien traders above, so
    // the surplus needs one now.
    if (type == NewsType::Durerizis && StarSystems[s][Sys::Owner] == Fac::Dedivez) {
        // The Dedivez drive the alien traders off: an ordinary surplus instead.
        type = NewsType::Surplus;
        item[News::Type] = type;
        item[News::Subject] = DrawEventGood();
    }
    item[News::System2] = s;
    NewsHeadlines[n] = NewsEventHeadline(type, s, item[News::Subject]);
}

std::string NewsPicture()
{
    return Player[PlayerF::Race] == Fac::Dedivez ? "Dedivez_news.jpg" : "news.jpg";
}

std::string NewsEventHeadline(int32_t type, int32_t system, int32_t good)
{
    // The two arms differ in type, so the conditional makes a temporary string, which the
    // reference keeps alive to the end of the function. An index out of range leaves the name
    // blank.
    const std::string& name = system >= 0 && system < SystemSlots ? SystemNames[system][Sys::TextName] : "";
    const std::string goodName = good >= 0 && good < GoodSlots ? GoodNames[good] : "";
    switch (type) {
    case NewsType::Need: return name + " : Need for " + goodName;
    case NewsType::Surplus: return name + " : Surplus of " + goodName;
    case NewsType::PiratesAttack: return name + " : Pirates attack";
    case NewsType::Patrols: return name + " : Increased patrols";
    case NewsType::ContrabandPeak: return name + " : Increased drosking";
    case NewsType::Plunder: return name + " : Pirates plunder";
    case NewsType::CrimeNetwork: return name + " : Rumors";
    case NewsType::PirateSuppression: return name + " : Pirates suppress";
    case NewsType::Durerizis: return name + " : Durerizis sighted";
    default: return name + " : ";
    }
}

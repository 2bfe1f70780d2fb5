/*
 * Builds small galaxies straight in the global state tables for the world tests. SetUp clears
 * those tables and seeds the generator, so it has to run before the other helpers, whose entries
 * it would wipe. The helpers write just the fields the tests need and leave the rest as cleared.
 */
#include "WorldFixture.h"

#include "simulation/NewsList.h"
#include "state/CampaignTables.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"

#include <string>

void WorldTest::SetUp()
{
    ClearGameState();
    WriteTradeGoods();
    SeedRandom(12);
}

int32_t WorldTest::MakeSystem(int32_t s, int32_t owner, int32_t type)
{
    StarSystems[s][Sys::Exists] = 1;
    StarSystems[s][Sys::Owner] = owner;
    StarSystems[s][Sys::Type] = type;
    SystemNames[s][Sys::TextName] = "System" + std::to_string(s);
    return s;
}

void WorldTest::MakeLocation(int32_t s, int32_t l, int32_t kind, int32_t owner)
{
    Locations[s][l][Loc::Exists] = 1;
    Locations[s][l][Loc::Kind] = kind;
    Locations[s][l][Loc::Owner] = owner;
}

// Writes both ends, so travel works in either direction: Link(1, 2, 3, 2) makes location 2 of
// system 1 lead to system 3 and location 2 of system 3 lead to system 1. Whatever a slot held
// before is overwritten, and the owner becomes 0. The systems themselves must be made separately.
void WorldTest::Link(int32_t s, int32_t l, int32_t d, int32_t back)
{
    MakeLocation(s, l, Loc::KindWormhole);
    Locations[s][l][Loc::Destination] = d;
    MakeLocation(d, back, Loc::KindWormhole);
    Locations[d][back][Loc::Destination] = s;
}

int32_t WorldTest::AddNews(int32_t type, int32_t s, int32_t subject, int32_t daysLeft)
{
    const int32_t n = PushNewsItem();
    NewsItems[n][News::Present] = 1;
    NewsItems[n][News::Type] = type;
    NewsItems[n][News::Subject] = subject;
    NewsItems[n][News::DaysLeft] = daysLeft;
    NewsItems[n][News::System] = s;
    NewsItems[n][News::System2] = s;
    return n;
}

void WorldTest::SetLocationEffect(int32_t s, int32_t l, int32_t option, int32_t kind, int32_t amount, int32_t good)
{
    // The state and the campaign record must name the same tier and step, otherwise the effect
    // written below would not belong to the applied step.
    constexpr int32_t tier = 1, step = 2;
    LocationStoryState[s][l][LocStory::Tier] = tier;
    LocationStoryState[s][l][LocStory::AppliedStep] = step;
    LocationStoryState[s][l][LocStory::ChosenOption] = option;
    // Any option other than 1 uses the fields of option 2. Amount and good lie at fixed offsets
    // from the kind, so one slot serves both options.
    const int slot = option == 1 ? StoryStep::Option1Effect2Kind : StoryStep::Option2Effect2Kind;
    TDataRow& record = WritableCampaignData()[s][l][tier][step];
    record[slot] = kind;
    record[slot + StoryStep::EffectAmountOffset] = amount;
    record[slot + StoryStep::EffectGoodOffset] = good;
}

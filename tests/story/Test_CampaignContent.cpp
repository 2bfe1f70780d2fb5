// The planet story tiers as shipped in the campaign data: every planet has one, every titled tier can
// be played from its first step, each step at a moment that comes at its own planet or hideout, and
// no answer that gives something can be given twice. Then a new game explores its home planet's tier.
#include "story/StoryFixture.h"

#include "simulation/NewCaptain.h"
#include "state/DataFiles.h"
#include "state/GalaxyData.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/LocationStoryRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "story/StoryLines.h"

#include <set>

namespace {

constexpr int32_t Never = 99;
constexpr int32_t DrawnTiers = 9;  // tiers 1..9 are drawn and played
constexpr int32_t CargoAtLeast = 1;
constexpr int32_t CargoBelow = 2;
constexpr int EffectKindFields[2][2] = {{StoryStep::Option1Effect1Kind, StoryStep::Option1Effect2Kind},
                                        {StoryStep::Option2Effect1Kind, StoryStep::Option2Effect2Kind}};

bool Offered(const std::string& label) { return !label.empty() && label != " " && label != "N/A"; }

void CheckTier(int32_t s, int32_t l, int32_t t)
{
    const auto& steps = CampaignData[s][l][t];
    const auto& texts = CampaignTexts[s][l][t];
    std::set<int32_t> reached;
    std::vector<int32_t> open{1};
    while (!open.empty()) {
        const int32_t r = open.back();
        open.pop_back();
        if (!reached.insert(r).second) continue;
        SCOPED_TRACE("step " + std::to_string(r));
        const TDataRow& step = steps[r];
        EXPECT_FALSE(texts[r][StoryStep::TierText].empty());
        EXPECT_FALSE(texts[r][StoryStep::TierPicture].empty());
        const int32_t trigger = step[StoryStep::Trigger];
        if (trigger == Never) continue;  // the end
        EXPECT_TRUE(trigger >= StoryStep::TriggerExplore && trigger <= StoryStep::TriggerDaily);
        if (trigger != StoryStep::TriggerDaily) {
            EXPECT_EQ(step[StoryStep::System], s) << "a step plays at its own planet";
            EXPECT_EQ(step[StoryStep::Location], l);
        }
        // A step that needs cargo has its "else" step right behind it.
        if (step[StoryStep::Condition] == CargoAtLeast) {
            EXPECT_EQ(steps[r + 1][StoryStep::Condition], CargoBelow);
            EXPECT_EQ(steps[r + 1][StoryStep::Trigger], Never) << "the else step plays only in its place";
            open.push_back(r + 1);
        }
        const bool offered[2] = {Offered(texts[r][StoryStep::TierAnswer1]), Offered(texts[r][StoryStep::TierAnswer2])};
        EXPECT_TRUE(offered[0] || offered[1]) << "an answer is offered";
        const int nextFields[2] = {StoryStep::Answer1NextStep, StoryStep::Answer2NextStep};
        for (int answer = 0; answer < 2; ++answer) {
            if (!offered[answer]) continue;
            const int32_t next = step[nextFields[answer]];
            const bool gives = step[EffectKindFields[answer][0]] != 0 || step[EffectKindFields[answer][1]] != 0;
            // A recorded answer that leads nowhere is offered again: it must give nothing.
            if (gives) {
                EXPECT_GT(next, r) << "answer " << answer + 1 << " gives something and must lead on";
            }
            if (next > 0) {
                EXPECT_LE(next, LastTierStep);
                open.push_back(next);
            }
        }
    }
}

TEST(CampaignContent, EveryTitledTierCanBePlayedAtItsPlanet)
{
    ClearGameState();
    WriteGalaxyData();
    ASSERT_TRUE(LoadCampaignFile().Ok());
    int titled = 0;
    for (int32_t s = 0; s <= LastSystem; ++s)
        for (int32_t l = 0; l <= LastLocation; ++l) {
            EXPECT_TRUE(CampaignTexts[s][l][0][0][StoryStep::TierTitle].empty()) << "tier 0 is never played";
            SCOPED_TRACE(std::to_string(s) + "," + std::to_string(l));
            if (CampaignTexts[s][l][1][0][StoryStep::TierTitle].empty()) {
                const TDataRow& place = Locations[s][l];
                EXPECT_FALSE(place[Loc::Exists] > 0 && place[Loc::Kind] >= 0 && place[Loc::AsteroidField] == 0)
                    << "every planet tells a story";
                continue;
            }
            ++titled;
            EXPECT_GT(Locations[s][l][Loc::Exists], 0);
            const int32_t kind = Locations[s][l][Loc::Kind];
            EXPECT_TRUE(kind >= 0 || kind == Loc::KindPirateHideout) << "a planet or a hideout, where one explores";
            for (int32_t t = 1; t <= DrawnTiers; ++t) {
                EXPECT_FALSE(CampaignTexts[s][l][t][0][StoryStep::TierTitle].empty()) << "every drawn tier tells it";
                CheckTier(s, l, t);
            }
        }
    EXPECT_GE(titled, 2);
}

class CampaignExploration : public StoryTest {};

TEST_F(CampaignExploration, ANewGameExploresItsHomePlanetsTier)
{
    SeedRandom(5);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    boxes.Clear();
    const int32_t s = PlayerShip[Ship::System];
    const int32_t l = PlayerShip[Ship::Location];
    const int32_t tier = LocationStoryState[s][l][LocStory::Tier];
    ASSERT_GE(tier, 1) << "the home planet tells a story";

    boxes.Answer("Form38", 1);
    EXPECT_TRUE(RunStoryStepsOnExplore(s, l));
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, CampaignTexts[s][l][tier][0][StoryStep::TierTitle]);
    EXPECT_EQ(LocationStoryState[s][l][LocStory::ChosenOption], 1);
    EXPECT_GT(LocationStoryState[s][l][LocStory::NextStep], 1);

    // What was answered is not explored again.
    boxes.Clear();
    while (RunStoryStepsOnExplore(s, l) && boxes.Count() < 20) {
    }
    const size_t shown = boxes.Count();
    EXPECT_FALSE(RunStoryStepsOnExplore(s, l));
    EXPECT_EQ(boxes.Count(), shown);
}

} // namespace

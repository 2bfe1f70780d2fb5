// The five stories as shipped: each can be played from its first step to its end. Every step that
// can be reached runs at a moment that comes (a trigger at a place that exists, or a daily one),
// offers an answer, and every answer leads on, so that no path stops short of "The End".
#include "state/DataFileLayout.h"
#include "state/DataFiles.h"
#include "state/GalaxyData.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/StoryStepRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using StepId = std::pair<int32_t, int32_t>;
constexpr int32_t Never = 99;
constexpr StepId FirstStep{1, 1};

const TDataRow& Data(StepId id) { return BackgroundStoryData[id.first][id.second]; }
const TTableTextRow& Texts(StepId id) { return BackgroundStoryTexts[id.first][id.second]; }

bool Offered(const std::string& label) { return !label.empty() && label != " " && label != "N/A"; }

bool IsEnd(StepId id) { return Texts(id)[StoryStep::TextTitle] == "The End"; }

// Where each answer and the fallback of a step lead.
struct Edges {
    std::vector<StepId> answers;
    StepId fallback{0, 0};
};

Edges EdgesOf(StepId id)
{
    const TDataRow& row = Data(id);
    const TTableTextRow& texts = Texts(id);
    Edges edges;
    const bool first = Offered(texts[StoryStep::TextAnswer1]);
    const bool second = Offered(texts[StoryStep::TextAnswer2]);
    if (first) edges.answers.push_back({row[StoryStep::Answer1NextChapter], row[StoryStep::Answer1NextStep]});
    if (second) edges.answers.push_back({row[StoryStep::Answer2NextChapter], row[StoryStep::Answer2NextStep]});
    if (row[StoryStep::FallbackOn] > 0) edges.fallback = {row[StoryStep::FallbackChapter], row[StoryStep::FallbackStep]};
    return edges;
}

bool InRange(StepId id)
{
    return id.first >= 1 && id.first < StoryFile::Chapters && id.second >= 1 && id.second < StoryFile::Steps;
}

void CheckStep(StepId id, bool onlyAsFallback, const std::string& where)
{
    const TDataRow& row = Data(id);
    const TTableTextRow& texts = Texts(id);
    EXPECT_FALSE(texts[StoryStep::TextTitle].empty()) << where;
    EXPECT_FALSE(BackgroundStoryTexts2[id.first][id.second][0].empty()) << where << ": no text";
    const int32_t trigger = row[StoryStep::Trigger];
    // The first step and the fallbacks are run directly; a step an answer makes pending must be
    // polled at some moment, or the story stops there.
    if (id == FirstStep) {
        EXPECT_EQ(trigger, Never) << where;
    } else if (!onlyAsFallback) {
        EXPECT_TRUE(trigger >= StoryStep::TriggerExplore && trigger <= StoryStep::TriggerDaily) << where;
    }
    if (trigger >= StoryStep::TriggerExplore && trigger < StoryStep::TriggerDaily) {
        const int32_t s = row[StoryStep::System];
        const int32_t l = row[StoryStep::Location];
        ASSERT_TRUE(s >= 1 && s <= LastSystem && l >= 1 && l <= LastLocation) << where;
        EXPECT_GT(Locations[s][l][Loc::Exists], 0) << where << ": a place that exists";
        EXPECT_GE(Locations[s][l][Loc::Kind], 0) << where << ": a planet, not a sun or a wormhole";
    }
    if (row[StoryStep::PictureKind] == 8) {
        EXPECT_FALSE(texts[StoryStep::TextPicture].empty()) << where;
    }
    const Edges edges = EdgesOf(id);
    EXPECT_FALSE(edges.answers.empty()) << where << ": an answer is offered";
    for (const StepId& next : edges.answers) {
        ASSERT_TRUE(InRange(next)) << where << ": every answer leads on";
        EXPECT_FALSE(Texts(next)[StoryStep::TextTitle].empty()) << where << " leads to an untitled step";
    }
}

TEST(StoryContent, EveryStoryCanBePlayedFromItsFirstStepToItsEnd)
{
    ClearGameState();
    WriteGalaxyData();
    for (int story = 1; story <= BackgroundStoryCount; ++story) {
        SCOPED_TRACE(BackgroundStoryTitle(story));
        ASSERT_TRUE(LoadBackgroundStoryFile(story, false).Ok());

        // Every step reachable from the first, and whether it is reached only as a fallback.
        std::map<StepId, bool> onlyAsFallback{{FirstStep, false}};
        std::map<StepId, std::vector<StepId>> leadsTo;
        std::vector<StepId> open{FirstStep};
        while (!open.empty()) {
            const StepId id = open.back();
            open.pop_back();
            if (IsEnd(id)) continue;
            const Edges edges = EdgesOf(id);
            std::vector<std::pair<StepId, bool>> targets;
            for (const StepId& next : edges.answers) targets.push_back({next, false});
            if (edges.fallback != StepId{0, 0}) targets.push_back({edges.fallback, true});
            for (const auto& [next, asFallback] : targets) {
                if (!InRange(next)) continue;
                leadsTo[id].push_back(next);
                const auto [entry, added] = onlyAsFallback.insert({next, asFallback});
                if (!added) entry->second = entry->second && asFallback;
                if (added) open.push_back(next);
            }
        }

        std::set<StepId> ends;
        for (const auto& [id, fallbackOnly] : onlyAsFallback) {
            const std::string where = std::to_string(id.first) + "," + std::to_string(id.second);
            if (IsEnd(id)) {
                ends.insert(id);
                EXPECT_EQ(Data(id)[StoryStep::Trigger], Never) << where;
                continue;
            }
            CheckStep(id, fallbackOnly, where);
        }
        ASSERT_FALSE(ends.empty()) << "the story has an end";

        // From every step some path reaches an end.
        std::set<StepId> reachesEnd = ends;
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [id, nexts] : leadsTo)
                for (const StepId& next : nexts)
                    if (reachesEnd.count(next) && reachesEnd.insert(id).second) grew = true;
        }
        for (const auto& [id, fallbackOnly] : onlyAsFallback)
            EXPECT_TRUE(reachesEnd.count(id)) << id.first << "," << id.second << " never reaches the end";
    }
}

} // namespace

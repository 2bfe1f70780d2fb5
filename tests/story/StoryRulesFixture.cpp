#include "story/StoryRulesFixture.h"

#include "simulation/TestGalaxy.h"
#include "state/DataFiles.h"
#include "state/records/PlayerRecord.h"
#include "state/records/StoryStepRecord.h"
#include "travel/TargetDescription.h"

void StoryRulesTest::SetUp()
{
    SetUpTestGalaxy(99);
    ForgetBackgroundStorySteps();
    GameDate = 10;
}

void StoryRulesTest::TearDown()
{
    InfoWindowShowsStory = 0;
}

void StoryRulesTest::Step(int32_t chapter, int32_t step, const std::string& title, int32_t trigger)
{
    BackgroundStoryTexts[chapter][step][StoryStep::TextTitle] = title;
    BackgroundStoryTexts2[chapter][step][0] = title + " happens.";
    BackgroundStoryData[chapter][step][StoryStep::Trigger] = trigger;
}

void StoryRulesTest::Field(int32_t chapter, int32_t step, int field, int32_t value)
{
    BackgroundStoryData[chapter][step][field] = value;
}

void StoryRulesTest::Answers(int32_t chapter, int32_t step, const std::string& first, const std::string& second)
{
    BackgroundStoryTexts[chapter][step][StoryStep::TextAnswer1] = first;
    BackgroundStoryTexts[chapter][step][StoryStep::TextAnswer2] = second;
}

void StoryRulesTest::Next(int32_t chapter, int32_t step, int32_t next, int32_t second)
{
    TDataRow& row = BackgroundStoryData[chapter][step];
    row[StoryStep::Answer1NextStep] = next;
    row[StoryStep::Answer1NextChapter] = next > 0 ? chapter : 0;
    row[StoryStep::Answer2NextStep] = second;
    row[StoryStep::Answer2NextChapter] = second > 0 ? chapter : 0;
}

void StoryRulesTest::FailsWithFallback(int32_t chapter, int32_t step, int32_t toChapter, int32_t toStep)
{
    TDataRow& row = BackgroundStoryData[chapter][step];
    row[StoryStep::Condition] = 16;
    row[StoryStep::ConditionAmount] = 1'000'000;
    row[StoryStep::FallbackOn] = toStep > 0 ? 1 : 0;
    row[StoryStep::FallbackChapter] = toChapter;
    row[StoryStep::FallbackStep] = toStep;
}

void StoryRulesTest::SetPending(int pair, int32_t chapter, int32_t step)
{
    Player[PlayerF::PendingChapter1 + 2 * (pair - 1)] = chapter;
    Player[PlayerF::PendingStep1 + 2 * (pair - 1)] = step;
}

std::pair<int32_t, int32_t> StoryRulesTest::Pending(int pair)
{
    return {Player[PlayerF::PendingChapter1 + 2 * (pair - 1)], Player[PlayerF::PendingStep1 + 2 * (pair - 1)]};
}

std::vector<std::string> StoryRulesTest::Shown() const
{
    std::vector<std::string> shown;
    for (const ShownBox& box : AnsweredBoxes().Boxes()) shown.push_back((box.box == "Form38" ? "" : "box: ") + box.topic);
    return shown;
}

std::vector<std::string> StoryRulesTest::TakeShown()
{
    std::vector<std::string> shown = Shown();
    AnsweredBoxes().Clear();
    return shown;
}

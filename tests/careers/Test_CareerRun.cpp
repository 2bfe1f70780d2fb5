// Seeded careers played headless by the career driver's captain, as vizizide5_careerrun plays them:
// each ends, and the same seed plays the same career again in the same process.
#include "headless/CareerPolicy.h"
#include "headless/HeadlessCareer.h"
#include "shell/ShellTestSupport.h"
#include "state/Variables.h"
#include "state/records/HighScoreRecord.h"
#include "state/records/PlayerRecord.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t DayLimit = 400;

class CareerRun : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        PlaySoundEffects = 0;
    }
};

TEST_F(CareerRun, SeededCareersEndAndTheSameSeedPlaysTheSameCareer)
{
    for (const uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<std::string> events;
        HeadlessCareerSetup setup;
        setup.seed = seed;
        setup.dayLimit = DayLimit;
        setup.report = [&events](const std::string& event) { events.push_back(event); };
        const HeadlessCareerResult first = RunHeadlessCareer(setup);
        EXPECT_NE(first.outcome, CareerOutcome::Stuck) << first.stuckReason;
        EXPECT_GT(first.days, 1);
        EXPECT_LE(first.days, DayLimit + 99) << "the last flight may run past the limit, no further";
        EXPECT_GE(first.profession, 1);
        EXPECT_FALSE(events.empty());

        const std::vector<std::string> firstEvents = std::move(events);
        events.clear();
        const HeadlessCareerResult again = RunHeadlessCareer(setup);
        EXPECT_EQ(again.outcome, first.outcome);
        EXPECT_EQ(again.days, first.days);
        EXPECT_EQ(again.credits, first.credits);
        EXPECT_EQ(again.score, first.score);
        EXPECT_EQ(events, firstEvents);
    }
}

TEST_F(CareerRun, ARichCaptainRetiresIntoTheHighScoreTable)
{
    HeadlessCareerSetup setup;
    setup.seed = 4;
    setup.dayLimit = DayLimit;
    // Rich from the start: the captain retires at the first market, before any flight.
    setup.afterNewGame = [] { Player[PlayerF::Credits] = RetirementWealth; };
    const HeadlessCareerResult career = RunHeadlessCareer(setup);
    EXPECT_EQ(career.outcome, CareerOutcome::Retired);
    EXPECT_GT(career.score, 0);
    EXPECT_EQ(HighScoreData[1][HighScore::Score], career.score);
}

} // namespace

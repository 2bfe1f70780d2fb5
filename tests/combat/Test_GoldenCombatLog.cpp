// A short combat with guns on both sides, kept line by line with each line's colour: any change of
// a rule, a roll's order or a text shows here first. When a change is meant, the log the run wrote
// (build/screens/GoldenCombat.log) is read against the rules and copied over the fixture.
#include "combat/CombatLog.h"
#include "headless/HeadlessCombat.h"
#include "state/Variables.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

constexpr int32_t Patton = 9;
constexpr int32_t Shadowcat = 6;

// "P " before a player line, "E " before an enemy line, "W " before a white one.
std::string TaggedLog()
{
    std::string text;
    for (const CombatLogLine& line : CombatLogLines()) {
        const char* tag = line.colour == LogPlayerColour ? "P " : line.colour == LogEnemyColour ? "E " : "W ";
        text += tag + line.text + "\n";
    }
    return text;
}

TEST(GoldenCombatLog, AShortGunFightWritesTheKeptLog)
{
    PlaySoundEffects = 0;
    AutoEndTurn = 0;
    ReadyPlayerShipForCombat(Patton);
    HeadlessCombatSetup setup;
    setup.seed = 3;
    setup.enemyClass = Shadowcat;
    setup.kind = 2;
    const HeadlessCombatResult result = RunHeadlessCombat(setup);
    EXPECT_EQ(result.outcome, HeadlessOutcome::EnemyDestroyed);

    const std::string actual = TaggedLog();
    std::ofstream(TestOutputFile("GoldenCombat.log"), std::ios::binary) << actual;

    std::ifstream kept(std::string(VIZIZIDE_TEST_DATA_DIR) + "/combat/GoldenCombat.log", std::ios::binary);
    ASSERT_TRUE(kept) << "the kept log is missing";
    std::stringstream expected;
    expected << kept.rdbuf();
    std::istringstream a(actual), e(expected.str());
    int number = 1;
    for (std::string actualLine, expectedLine; std::getline(e, expectedLine); ++number) {
        ASSERT_TRUE(std::getline(a, actualLine)) << "the log ends before line " << number;
        ASSERT_EQ(actualLine, expectedLine) << "line " << number;
    }
    std::string extra;
    EXPECT_FALSE(std::getline(a, extra)) << "the log goes on past the kept one: " << extra;
}

} // namespace

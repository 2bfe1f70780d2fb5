// A short whole combat kept as its log, line by line: a corvette against a Paladin, both firing
// their guns, the enemy also its missile, its target lock with the focus beam, Audacity and the
// sharpshooter. Any change to the rules that changes what this combat does shows here. When the
// change is meant, the test leaves the new log beside the screenshots (GoldenCombatLog.txt in
// build/screens): read it against the rules, line by line, before it replaces the fixture.
#include "combat/CombatLog.h"
#include "combat/HeadlessCombat.h"
#include "state/Variables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(std::istream& in)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GoldenCombatLog, AShortCombatReadsAsItAlwaysHas)
{
    PlaySoundEffects = 0;
    AutoEndTurn = 0;
    GameDate = 0;
    BaseYear = 2495;
    ReadyPlayerShipForCombat(6);
    HeadlessCombatSetup setup;
    setup.seed = 4;
    setup.enemyClass = 7;
    const HeadlessCombatResult result = RunHeadlessCombat(setup);
    EXPECT_EQ(result.outcome, HeadlessOutcome::PlayerDestroyed);

    std::ifstream fixture(std::filesystem::path(VIZIZIDE_TEST_DATA_DIR) / "combat" / "GoldenCombatLog.txt");
    ASSERT_TRUE(fixture) << "the fixture is missing";
    std::istringstream actualText(result.log);
    const std::vector<std::string> expected = Lines(fixture), actual = Lines(actualText);
    const bool same = expected == actual;
    if (!same) std::ofstream(std::filesystem::path(VIZIZIDE_TEST_OUTPUT_DIR) / "GoldenCombatLog.txt") << result.log;
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
}

} // namespace

// Whole combats through the combat screen's own timers on a virtual clock.
#include "combat/CombatLog.h"
#include "combat/CombatSetup.h"
#include "headless/HeadlessCombat.h"
#include "combat/Screen_ShipCombat.h"
#include "shell/Screen_Startup.h"
#include "state/GameData_Ships.h"
#include "state/SavedStateSnapshot.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t Patton = 9;

class HeadlessCombat : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySoundEffects = 0;
        AutoEndTurn = 0;
    }

    static HeadlessCombatResult Fight(uint64_t seed, int32_t enemyClass, int32_t kind = EnemyKind::Military)
    {
        ReadyPlayerShipForCombat(Patton);
        HeadlessCombatSetup setup;
        setup.seed = seed;
        setup.enemyClass = enemyClass;
        setup.kind = kind;
        return RunHeadlessCombat(setup);
    }

    static std::vector<std::string> Lines(const std::string& log)
    {
        std::vector<std::string> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(HeadlessCombat, TheSameSeedGivesTheSameLogTurnByTurn)
{
    const HeadlessCombatResult first = Fight(7, Patton);
    const HeadlessCombatResult again = Fight(7, Patton);
    EXPECT_NE(first.outcome, HeadlessOutcome::Undecided);
    EXPECT_GT(first.turns, 1);
    EXPECT_EQ(first.turns, again.turns);
    const auto a = Lines(first.log), b = Lines(again.log);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i;
    EXPECT_NE(Fight(8, Patton).log, first.log);
}

// The fight from the rules alone, no screen created, and the fight played on the screen's controls,
// paced by its timers, give the same log and the same boxes, seed for seed, over every enemy class,
// kind and level and both layouts.
TEST_F(HeadlessCombat, ACombatPlayedOnTheScreensControlsGivesTheRunnersLog)
{
    struct Fight {
        uint64_t seed;
        int32_t playerClass;
        int32_t enemyClass;
        int32_t kind;
        int32_t level;
    };
    std::vector<Fight> fights;
    // Each kind meets each level every fifteen seeds.
    for (uint64_t seed = 1; seed <= 200; ++seed)
        fights.push_back({seed, Patton, int32_t(seed % LastShipClass) + 1, int32_t(seed % 3) + 1, int32_t(seed / 3 % 5)});
    // The enemy's "EMP II" holds a small ship that has points left: the screen asks before the turn ends.
    fights.push_back({12, 1, 4, EnemyKind::Pirate, 3});
    const auto setUp = [](const Fight& fight) {
        ReadyPlayerShipForCombat(fight.playerClass);
        HeadlessCombatSetup setup;
        setup.seed = fight.seed;
        setup.enemyClass = fight.enemyClass;
        setup.kind = fight.kind;
        setup.level = fight.level;
        return setup;
    };
    // A won fight may promote the captain, and a higher rank meets stronger enemies.
    const SavedStateSnapshot before = TakeSavedStateSnapshot();
    std::vector<HeadlessCombatResult> byRules;
    for (const Fight& fight : fights) {
        byRules.push_back(RunHeadlessCombat(setUp(fight)));
        RestoreSavedStateSnapshot(before);
    }
    CreateScreens();
    for (size_t i = 0; i < fights.size(); ++i) {
        const Fight& fight = fights[i];
        SCOPED_TRACE("seed " + std::to_string(fight.seed) + ", player " + std::to_string(fight.playerClass) +
                     ", enemy " + std::to_string(fight.enemyClass) + ", kind " + std::to_string(fight.kind) +
                     ", level " + std::to_string(fight.level));
        LargeLayout = i % 10 == 9 ? 1 : 0;
        HeadlessCombatSetup setup = setUp(fight);
        setup.throughScreen = true;
        const HeadlessCombatResult byClicks = RunHeadlessCombat(setup);
        RestoreSavedStateSnapshot(before);
        const HeadlessCombatResult& expected = byRules[i];
        ASSERT_EQ(byClicks.outcome, expected.outcome);
        ASSERT_EQ(byClicks.turns, expected.turns);
        ASSERT_EQ(byClicks.log, expected.log);
        ASSERT_EQ(byClicks.boxTopics, expected.boxTopics);
    }
}

TEST_F(HeadlessCombat, AThousandSeededCombatsEndWithOneSideBeatenOrAnEscape)
{
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        const int32_t enemyClass = int32_t(seed % LastShipClass) + 1;
        const int32_t kind = int32_t(seed % 3) + 1;
        const HeadlessCombatResult result = Fight(seed, enemyClass, kind);
        switch (result.outcome) {
        case HeadlessOutcome::EnemyDestroyed: ASSERT_LE(EnemyShip[Ship::Shields], 0) << seed; break;
        case HeadlessOutcome::PlayerDestroyed: ASSERT_LE(PlayerShip[Ship::Shields], 0) << seed; break;
        case HeadlessOutcome::EnemyEscaped: break;
        case HeadlessOutcome::PlayerLeft: FAIL() << "the guns alone never leave a fight: " << seed;
        case HeadlessOutcome::Undecided:
            // Only two ships that cannot hurt each other fight to the turn limit.
            ASSERT_EQ(GetShipClassValue(enemyClass, ShipAttr::GunDamage), 0) << seed;
            break;
        }
    }
}

TEST_F(HeadlessCombat, EndsTheTurnByItselfWhenThePointsAreSpent)
{
    AutoEndTurn = 1;
    const HeadlessCombatResult result = Fight(3, Patton);
    EXPECT_NE(result.outcome, HeadlessOutcome::Undecided);
}

} // namespace

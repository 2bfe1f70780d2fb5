// Whole combats through the combat screen's own timers on a virtual clock.
#include "combat/CombatLog.h"
#include "combat/CombatSetup.h"
#include "headless/HeadlessCombat.h"
#include "combat/Screen_ShipCombat.h"
#include "state/GameData_Ships.h"
#include "state/SavedStateSnapshot.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <sstream>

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

TEST_F(HeadlessCombat, ACombatPlayedOnTheScreensControlsGivesTheRunnersLog)
{
    for (const uint8_t layout : {0, 1}) {
        for (const uint64_t seed : {7, 11, 23}) {
            SCOPED_TRACE("layout " + std::to_string(layout) + " seed " + std::to_string(seed));
            LargeLayout = layout;
            // A won fight may promote the captain, and a higher rank meets stronger enemies.
            const SavedStateSnapshot before = TakeSavedStateSnapshot();
            const HeadlessCombatResult byRunner = Fight(seed, Patton);
            RestoreSavedStateSnapshot(before);
            ReadyPlayerShipForCombat(Patton);
            HeadlessCombatSetup setup;
            setup.seed = seed;
            setup.enemyClass = Patton;
            setup.kind = EnemyKind::Military;
            setup.throughScreen = true;
            const HeadlessCombatResult byClicks = RunHeadlessCombat(setup);
            EXPECT_NE(byClicks.outcome, HeadlessOutcome::Undecided);
            EXPECT_EQ(byClicks.turns, byRunner.turns);
            EXPECT_EQ(byClicks.log, byRunner.log);
        }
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

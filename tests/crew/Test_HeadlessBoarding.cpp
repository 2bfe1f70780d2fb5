// Whole boardings run headless, from the boarding roll through the crew combat to the end of the
// ship combat.
#include "combat/CombatSetup.h"
#include "combat/HeadlessCombat.h"
#include "crew/HeadlessBoarding.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int32_t Corvette = 6;  // size class 2: boards without shuttle or pirates

class HeadlessBoarding : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySoundEffects = 0;
        AutoEndTurn = 0;
    }

    static HeadlessBoardingResult Board(uint64_t seed, BoardingPlan plan, int32_t marines = 10)
    {
        ReadyPlayerShipForCombat(Corvette);
        PlayerShip[Ship::Crewmen] = 8;
        PlayerShip[Ship::Officers] = 2;
        PlayerShip[Ship::Marines] = marines;
        PlayerShip[Ship::Pirates] = 0;
        PlayerShip[Ship::BattleDroids] = 0;
        PlayerShip[Ship::Towing] = 0;
        HeadlessBoardingSetup setup;
        setup.seed = seed;
        setup.enemyClass = Corvette;
        setup.kind = EnemyKind::Trader;
        setup.plan = plan;
        return RunHeadlessBoarding(setup);
    }
};

TEST_F(HeadlessBoarding, Explore)
{
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        for (BoardingPlan plan : {BoardingPlan::Capture, BoardingPlan::Plunder, BoardingPlan::Retreat}) {
            HeadlessBoardingResult r = Board(seed, plan);
            std::cout << seed << " plan " << int(plan) << " end " << int(r.end) << " attempts " << r.boardingAttempts
                      << " turns " << r.crewTurns << " :";
            for (auto& t : r.boxTopics) std::cout << t << "|";
            std::cout << "\n";
        }
    }
}

} // namespace

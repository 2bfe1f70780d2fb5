// A whole boarding without anyone at the screen: a ship combat set up from a seed, the enemy's
// shields brought down so that it can be boarded, the boarding tried each turn until it succeeds,
// and the crew combat fought by a plan, with every message box answered, until the rules end both
// fights; no form is shown. Serves the tests of the crew combat as RunHeadlessCombat serves the
// ship combat's.
#pragma once

#include "crew/CrewCombat.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class BoardingPlan {
    Capture,  // through the corridors to the bridge, the prize taken in tow
    Plunder,  // through the corridors to the cargo bay, blown up there
    Retreat,  // back to the ship after `retreatAfterTurns` turns of the crew combat
};

struct HeadlessBoardingSetup {
    uint64_t seed = 1;
    // The arguments of StartShipCombat.
    int32_t enemyClass = 1;
    int32_t faction = 1;
    int32_t kind = 2;
    int32_t level = 0;
    BoardingPlan plan = BoardingPlan::Capture;
    int32_t retreatAfterTurns = 1;
    // The order given each turn while the crews allow it; otherwise the first that they allow.
    CrewOrder order = CrewOrder::StandardAttack;
    // A ship combat still running at the start of this turn is called off.
    int32_t turnLimit = 100;
    // Changes to both ships after the set-up, before the first turn (the enemy's crew, ...).
    std::function<void()> afterSetup;
    // Both fights are played on their screens, paced by the combat screen's timers on a virtual
    // clock, which gives the same log. The screens must have been created.
    bool throughScreen = false;
};

struct HeadlessBoardingResult {
    BoardingEnd end = BoardingEnd::None;
    int32_t boardingAttempts = 0;
    int32_t crewTurns = 0;                // orders carried out in the crew combat
    std::string log;                      // the ship combat's log
    std::vector<std::string> boxTopics;   // the message boxes shown, in order
};

HeadlessBoardingResult RunHeadlessBoarding(const HeadlessBoardingSetup& setup);

// For runs that meet boardings on their way (the career driver): the enemy's shields are down to
// the quarter at which this runner boards.
bool EnemyShieldsDownForBoarding();
// One step of the player on the crew combat screen: the next area by the plan while an area is to
// be chosen, else the order, or the first order the crews allow.
void TakeCrewCombatStep(BoardingPlan plan, CrewOrder order);

// The test galaxy (simulation/TestGalaxy.h) with the screens the daily rules show. Header-only, so
// the benchmarks can use it too.
#pragma once

#include "TestGalaxy.h"  // beside: the benchmarks include this file by its path
#include "crew/Screen_CreateCrewScreens.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "ships/Screen_CreateShipsScreens.h"
#include "story/Screen_CreateStoryScreens.h"

// The screens the daily rules show, as start-up creates them: the message boxes, stories, awards,
// the siege and the own fleet's command. A fixture that runs the rules without the whole program's
// screens holds one, so that they are created once for its test.
struct DailyRuleScreens {
    DailyRuleScreens()
    {
        CreateMessageBoxes();
        CreateStoryScreens();
        CreateCrewScreens();
        CreateShipsScreens();
    }
};

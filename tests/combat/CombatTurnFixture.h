// The combat of combat/CombatRulesFixture.h with the combat screens and the message boxes created,
// the boxes answered through their forms.
#pragma once

#include "combat/CombatRulesFixture.h"
#include "combat/CombatScreenService.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/Screen_ShipCombat.h"
#include "headless/BoxRecorder.h"
#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Shape.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

class CombatTurnTest : public CombatRulesTest {
protected:
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    void SetUp() override
    {
        CreateMessageBoxes();
        CreateCombatScreens();
        CombatRulesTest::SetUp();
    }

    // Lets the enemy-message timer resume the enemy's turn until the player's turn is back.
    static void RunUntilPlayersTurn()
    {
        Application::Instance().RunUntil([] { return PlayerShip[Ship::ActionPoints] != NotPlayersTurn; });
    }
};

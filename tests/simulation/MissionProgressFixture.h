// A set-up galaxy with an accepted mission, the mission status window, and stand-ins for the
// encounter and the fleet-battle screen whose outcome a test chooses before the fight.
#pragma once

#include "combat/CombatScreenService.h"
#include "combat/FleetBattle.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "simulation/GalaxyFixture.h"
#include "simulation/MissionProgress.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "travel/Screen_FlyTo.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class MissionProgressTest : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    static constexpr int32_t Home = 1;       // the ship's system
    static constexpr int32_t Elsewhere = 9;  // another location of it
    static constexpr int32_t Reward = 12'345;

    ScriptedEventSource script;
    BoxRecorder boxes{script};
    TForm40& statusWindow = (CreateTradeScreens(), *Form40);
    // The combat screens as start-up creates them, so that they stand behind the rules' calls.
    TForm15& combat = (CreateCombatScreens(), *Form15);
    TForm28 fleetBattle;

    // What the fights end with.
    int32_t enemyAfterCombat = 0;
    bool shipLostInFight = false;
    uint8_t fleetBattleOutcome = 1;
    int fightsShown = 0;
    std::vector<EncounterAnnouncement> announced;
    std::optional<EncounterStandIn> encounters;
    int32_t tutorialStepInFight = -1;
    bool travelScreenInFight = false;

    void SetUp() override
    {
        SetUpTestGalaxy(31);
        PlaySoundEffects = 0;
        Player[PlayerF::Level] = 20;  // no level-up between the experience and the test's look at it
        for (int32_t l = 1; l <= LastLocation; ++l)
            LocationTexts[Home][l][Loc::TextName] = "Place" + std::to_string(l);
        Form28 = &fleetBattle;
        encounters.emplace([this](const EncounterAnnouncement& announcement) {
            announced.push_back(announcement);
            Fought();
            EnemyShip[Ship::InPlay] = enemyAfterCombat;
        });
        fleetBattle.OnShow = [this] {
            Fought();
            FleetBattleWon = fleetBattleOutcome;
            FleetBattleCloseAllowed = 1;
            fleetBattle.Close();
        };
    }

    void TearDown() override
    {
        Form28 = nullptr;
        encounters.reset();
        TutorialActive = 0;
        TutorialStep = 0;
        GameEnded = 0;
    }

    // An accepted mission of that kind whose (first) target is location `location` of the ship's
    // system; the ship waits at location 1.
    static void Accept(int32_t kind, int32_t location, int32_t detail = 1)
    {
        ActiveMission.fill(0);
        ActiveMission[Mission::Present] = 1;
        ActiveMission[Mission::Kind] = kind;
        ActiveMission[Mission::Reward] = Reward;
        ActiveMission[Mission::TargetLocation] = location;
        ActiveMission[Mission::TargetSystem] = Home;
        ActiveMission[Mission::Detail1] = detail;
    }

    static void MoveShipTo(int32_t location) { PlayerShip[Ship::Location] = location; }

    // What every fight records, whoever plays it.
    void Fought()
    {
        ++fightsShown;
        tutorialStepInFight = TutorialStep;
        travelScreenInFight = TravelScreens().Visible();
        if (shipLostInFight) PlayerShip[Ship::InPlay] = 0;
    }
};

#include "headless/HeadlessBoarding.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "crew/CrewScreenService.h"
#include "headless/HeadlessCombat.h"
#include "combat/PlayerActions.h"
#include "combat/PlayerTurn.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/TurnRules.h"
#include "crew/Screen_CrewCombat.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/BoxesAnswered.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

bool PlayersTurn() { return PlayerShip[Ship::ActionPoints] != NotPlayersTurn && !CombatDecided(); }

// Enemy shields at or below this let the ship be boarded.
int32_t QuarterOfEnemyShields()
{
    return GetMaxShields(EnemyShip[Ship::ShipClass], EnemyShip[Ship::EngineType], EnemyShip[Ship::CargoUpgrade]) / 4;
}

CrewOrder OrderToGive(CrewOrder preferred)
{
    if (CrewOrderRefusal(preferred).empty()) return preferred;
    for (CrewOrder order : {CrewOrder::StandardAttack, CrewOrder::CommandoAssault, CrewOrder::EmpStrike})
        if (CrewOrderRefusal(order).empty()) return order;
    return preferred;
}

int32_t NextArea(BoardingPlan plan)
{
    if (CrewCombatAreas[ShipArea::Corridors] == CrewArea::HeldByEnemy) return ShipArea::Corridors;
    if (plan == BoardingPlan::Plunder && CrewCombatAreas[ShipArea::CargoBay] == CrewArea::HeldByEnemy)
        return ShipArea::CargoBay;
    return ShipArea::Bridge;
}

} // namespace

bool EnemyShieldsDownForBoarding()
{
    return EnemyShip[Ship::Shields] <= QuarterOfEnemyShields();
}

void TakeCrewCombatStep(BoardingPlan plan, CrewOrder order)
{
    if (CrewCombatPhase == CrewPhase::ChoosingArea)
        EnterShipArea(NextArea(plan));
    else
        FightCrewCombatTurn(OrderToGive(order));
}

namespace {

// The player's ship turn: the guns until the enemy's shields are down, then the boarding.
void BoardOrFire(HeadlessBoardingResult& result)
{
    if (!EnemyShieldsDownForBoarding()) {
        FireGunsWhileAffordable();
    } else if (PlayerShip[Ship::ActionPoints] >= GetPlayerSkillApCost(Skill::BoardingShip)) {
        ++result.boardingAttempts;
        ResolvePlayerAction(Skill::BoardingShip);
    }
}

// One step of the crew combat by the plan: a retreat once its turns are fought.
void CrewStep(const HeadlessBoardingSetup& setup, HeadlessBoardingResult& result)
{
    const bool fighting = CrewCombatPhase != CrewPhase::ChoosingArea;
    if (fighting && setup.plan == BoardingPlan::Retreat && result.crewTurns >= setup.retreatAfterTurns) {
        RetreatFromBoarding();
        return;
    }
    if (fighting) ++result.crewTurns;
    TakeCrewCombatStep(setup.plan, setup.order);
}

void QueueAnswers(const HeadlessBoardingSetup& setup, BoxAnswers& boxes)
{
    if (setup.plan == BoardingPlan::Plunder) boxes.Answer("FMessage4", 1);  // blow up the cargo bay
    if (setup.plan == BoardingPlan::Capture) boxes.Answer("FMessage2", 1);  // tow the prize
}

void SetUpBoarding(const HeadlessBoardingSetup& setup)
{
    LastBoardingEnd = BoardingEnd::None;
    SeedRandom(setup.seed);
    StartShipCombat(setup.enemyClass, setup.faction, setup.kind, setup.level);
    EnemyShip[Ship::Shields] = std::max(QuarterOfEnemyShields(), 1);
    if (setup.afterSetup) setup.afterSetup();
}

HeadlessBoardingResult BoardThroughScreens(const HeadlessBoardingSetup& setup)
{
    const StartMenuLightsHeld still;
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    QueueAnswers(setup, boxes);
    HeadlessBoardingResult result;
    const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
    TForm15* screen = nullptr;
    script.SetIdlePolicy([&](ScriptedEventSource& s) {
        if (answerBoxes(s) || LeaveSkillChoiceForLater(s)) return true;
        const Form* top = Application::Instance().TopModalForm();
        if (top == Form22) {
            s.Call([&] { CrewStep(setup, result); });
            return true;
        }
        // The enemy's turn waits for its message timer; the clock runs on to it.
        if (top != screen || !PlayersTurn()) return false;
        if (CombatTurn >= setup.turnLimit) {
            s.Call(CloseCombatScreen);
            return true;
        }
        s.Call([&] {
            BoardOrFire(result);
            EndPlayerTurn();
        });
        return true;
    });

    SetUpBoarding(setup);
    PrepareCombatScreen();
    screen = CombatScreenInUse();
    screen->ShowModal();
    result.boxTopics = boxes.Topics();
    return result;
}

HeadlessBoardingResult BoardWithoutScreens(const HeadlessBoardingSetup& setup)
{
    BoxesAnswered boxes;
    QueueAnswers(setup, boxes);
    HeadlessBoardingResult result;
    // There is no crew combat screen to draw: the crews fight by the plan at once, until the rules
    // close the fight.
    const ViewStandIn<CrewView, InstallCrewView> nothingDrawn(nullptr);
    const DecisionStandIn crews(CrewDecisionsInForce().fightCrewCombat, [&setup, &result] {
        while (CrewCombatCloseAllowed != 1) CrewStep(setup, result);
        // As the crew combat screen's close shuts its lock again.
        CrewCombatCloseAllowed = 0;
    });
    SetUpBoarding(setup);
    OpenCombat();
    FightWithoutScreen([&result] { BoardOrFire(result); }, setup.turnLimit);
    result.boxTopics = boxes.Topics();
    return result;
}

} // namespace

HeadlessBoardingResult RunHeadlessBoarding(const HeadlessBoardingSetup& setup)
{
    HeadlessBoardingResult result = setup.throughScreen ? BoardThroughScreens(setup) : BoardWithoutScreens(setup);
    result.end = LastBoardingEnd;
    result.log = CombatLogText();
    return result;
}

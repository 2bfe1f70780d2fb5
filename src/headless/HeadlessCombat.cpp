#include "headless/HeadlessCombat.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/PlayerTurn.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_TargetShip.h"
#include "combat/TurnRules.h"
#include "crew/Screen_CreateCrewScreens.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "story/Screen_CreateStoryScreens.h"
#include "state/GalaxyData.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/NewGameSetup.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"


namespace {

constexpr int32_t CombatGalaxyFaction = 1;
constexpr int32_t CombatGalaxySystem = 1;
constexpr int32_t CombatGalaxyLocation = 1;

bool PlayersTurn() { return PlayerShip[Ship::ActionPoints] != NotPlayersTurn && !CombatDecided(); }

HeadlessOutcome Outcome()
{
    if (EnemyShip[Ship::InPlay] <= 0) return HeadlessOutcome::EnemyDestroyed;
    if (PlayerShip[Ship::InPlay] <= 0) return HeadlessOutcome::PlayerDestroyed;
    if (EnemyEscaped != 0 || EnemyEscapePending != 0) return HeadlessOutcome::EnemyEscaped;
    if (PlayerLeftCombat != 0) return HeadlessOutcome::PlayerLeft;
    return HeadlessOutcome::Undecided;
}

// "Duelist" asks for a pick on the target-ship panel: the run takes the first skill shown that may
// be picked, and confirms it; with none the panel is closed.
void AnswerTargetShipPick(ScriptedEventSource& script, BoxRecorder& boxes)
{
    for (int button = BarSlot::ShipSpecial; button <= TargetShipButtons; ++button) {
        if (!Form46->AbilityPanel[size_t(button)]->Visible()) continue;
        boxes.Answer("FMessage4", 1);
        script.Click(*Form46->AbilityButton[size_t(button)]);
        return;
    }
    script.Call([] { Form46->Close(); });
}

// The target-ship pick and a promotion's new skill, which a combat may open over its screen.
bool AnswerCombatSidePanels(ScriptedEventSource& script, BoxRecorder& boxes)
{
    if (Application::Instance().TopModalForm() == Form46) {
        AnswerTargetShipPick(script, boxes);
        return true;
    }
    // A promotion offers a new skill; the run leaves it for later.
    if (Application::Instance().TopModalForm() == Form17) {
        script.Call([] { Form17->Close(); });
        return true;
    }
    return false;
}

} // namespace

bool PlayCombatScreens(ScriptedEventSource& script, BoxRecorder& boxes, const PlayerTurnPolicy& policy,
                       int32_t turnLimit)
{
    if (AnswerCombatSidePanels(script, boxes)) return true;
    // The enemy's turn waits for its message timer; the clock runs on to it.
    if (Application::Instance().TopModalForm() != CombatScreenInUse() || !PlayersTurn()) return false;
    if (CombatTurn >= turnLimit) {
        script.Call(CloseCombatScreen);
    } else {
        script.Call([&policy] {
            policy();
            EndPlayerTurn();
        });
    }
    return true;
}

void FireGunsWhileAffordable()
{
    while (PlayersTurn() && PlayerShip[Ship::ActionPoints] >= GetPlayerSkillApCost(Skill::FireGuns)) {
        const int32_t before = PlayerShip[Ship::ActionPoints];
        UseAbilityInSlot(BarSlot::Guns);
        if (PlayerShip[Ship::ActionPoints] == before) return;
    }
}

void ReadyPlayerShipForCombat(int32_t shipClass)
{
    PlayerShip[Ship::InPlay] = 1;
    PlayerShip[Ship::ShipClass] = shipClass;
    PlayerShip[Ship::Shields] = GetShipMaxShields(shipClass, PlayerSide);
    for (const int32_t skill : {Skill::FireGuns, Skill::FireMissiles, Skill::Ecm}) PlayerCombatSkills[skill] = 1;
}

void SetUpHeadlessCombatGalaxy()
{
    ClearGameState();
    WriteGalaxyData();
    WriteTradeGoods();
    WriteFactionNames();
    Player[PlayerF::Faction] = CombatGalaxyFaction;
    Player[PlayerF::Level] = 1;
    PlayerShip[Ship::System] = CombatGalaxySystem;
    PlayerShip[Ship::Location] = CombatGalaxyLocation;
}

void CreateHeadlessCombatScreens()
{
    CreateMessageBoxes();
    CreateCombatScreens();
    CreateCrewScreens();  // a victory may promote the captain, with its ceremony; a boarding
    CreateStoryScreens(); // the special event's intro
}

HeadlessCombatResult RunHeadlessCombat(const HeadlessCombatSetup& setup, const PlayerTurnPolicy& policy)
{
    CreateHeadlessCombatScreens();
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
    TForm15* screen = nullptr;
    BarButtonPresser gunner;
    script.SetIdlePolicy([&](ScriptedEventSource& s) {
        if (answerBoxes(s)) return true;
        if (!setup.throughScreen) return PlayCombatScreens(s, boxes, policy, setup.turnLimit);
        if (AnswerCombatSidePanels(s, boxes)) return true;
        if (Application::Instance().TopModalForm() != screen || !PlayersTurn()) return false;
        if (CombatTurn >= setup.turnLimit) {
            s.Call(CloseCombatScreen);
        } else {
            gunner.PressOrEndTurn(s, *screen, BarSlot::Guns, GetPlayerSkillApCost(Skill::FireGuns));
        }
        return true;
    });

    SeedRandom(setup.seed);
    StartShipCombat(setup.enemyClass, setup.faction, setup.kind, setup.level);
    PrepareCombatScreen();
    screen = CombatScreenInUse();
    screen->ShowModal();

    return {Outcome(), CombatTurn, CombatLogText(), boxes.Topics()};
}

const char* DescribeOutcome(HeadlessOutcome outcome)
{
    switch (outcome) {
    case HeadlessOutcome::EnemyDestroyed: return "enemy destroyed";
    case HeadlessOutcome::PlayerDestroyed: return "player destroyed";
    case HeadlessOutcome::EnemyEscaped: return "enemy escaped";
    case HeadlessOutcome::PlayerLeft: return "player left the fight";
    case HeadlessOutcome::Undecided: return "undecided";
    }
    return "";
}

void BarButtonPresser::PressOrEndTurn(ScriptedEventSource& script, TForm15& screen, int slot, int32_t cost)
{
    const int32_t points = PlayerShip[Ship::ActionPoints];
    const bool refused = lastTurn_ == CombatTurn && lastPoints_ == points;
    if (slot != 0 && points >= cost && !refused) {
        lastTurn_ = CombatTurn;
        lastPoints_ = points;
        script.Click(*screen.AbilityButton[static_cast<size_t>(slot)]);
    } else {
        lastTurn_ = -1;
        script.Click(*screen.Label1);
    }
}

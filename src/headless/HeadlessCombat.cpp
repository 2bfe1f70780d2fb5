/*
 * Fights a seeded ship combat to its end without a person, in one of two ways. Either a loop
 * alternates the player's policy with steps of the enemy's turn and no form opens, or the combat
 * screen runs modally while an idle policy feeds it clicks. Both seed the generator, start the
 * combat, then read the result from the shared combat state once the fight has ended. That state
 * (the two ships, the turn counter and the escape flags) is global, so one combat runs at a time.
 * The same loop also fights encounters met on a longer run.
 */
#include "headless/HeadlessCombat.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/EnemyTurn.h"
#include "combat/PlayerTurn.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_TargetShip.h"
#include "combat/TurnRules.h"
#include "crew/Screen_SelectNewAbility.h"
#include "headless/BoxRecorder.h"
#include "shell/BoxesAnswered.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Timer.h"
#include "shell/Screen_MessageBoxBase.h"
#include "shell/Screen_StartMenu.h"
#include "shell/ServiceSlot.h"
#include "simulation/NewGameSetup.h"
#include "state/GalaxyData.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"

#include <utility>

namespace {

constexpr int32_t CombatGalaxyFaction = 1;
constexpr int32_t CombatGalaxySystem = 1;
constexpr int32_t CombatGalaxyLocation = 1;

// The player's action points double as a turn marker: NotPlayersTurn in that field means the
// player may not act. A decided combat is nobody's turn, even with points left.
bool PlayersTurn() { return PlayerShip[Ship::ActionPoints] != NotPlayersTurn && !CombatDecided(); }

// The order of the tests settles ties: with both ships at 0 in Ship::InPlay the result is
// EnemyDestroyed. A pending escape already counts as an escape.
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
        // The answer is lined up before the click, because the click is what brings up the
        // question.
        boxes.Answer("FMessage4", 1);
        script.Click(*Form46->AbilityButton[size_t(button)]);
        return;
    }
    script.Call([] { Form46->Close(); });
}

// "Duelist" without the target-ship panel: the first skill the panel would show that may be picked.
int32_t FirstOfferedAbility()
{
    // 0 means no pick. Otherwise the slot is returned, not what it holds: with 0, 0, 7 from
    // BarSlot::ShipSpecial on, the result is BarSlot::ShipSpecial + 2.
    if (SkillBarPage != 0) return 0;
    for (int32_t slot = BarSlot::ShipSpecial; slot <= TargetShipButtons; ++slot)
        if (EnemySkillBar[slot] > 0) return slot;
    return 0;
}

// The target-ship pick and a promotion's new skill, which a combat may open over its screen.
bool AnswerCombatSidePanels(ScriptedEventSource& script, BoxRecorder& boxes)
{
    if (Application::Instance().TopModalForm() == Form46) {
        AnswerTargetShipPick(script, boxes);
        return true;
    }
    return LeaveSkillChoiceForLater(script);
}

// The combat played on the combat screen's controls: presses on the guns button while the action
// points cover a volley, then a click on "End this turn"; the enemy's turn paced by the screen's
// timers on a virtual clock.
HeadlessCombatResult RunCombatThroughScreen(const HeadlessCombatSetup& setup)
{
    const StartMenuLightsHeld still;
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    // Taken before SetIdlePolicy below replaces it, so that answering boxes stays one step of the
    // new policy.
    const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
    TForm15* screen = nullptr;
    BarButtonPresser gunner;
    script.SetIdlePolicy([&](ScriptedEventSource& s) {
        // Goes before the general box answers, which would otherwise take the "Really?" box with
        // an answer of their own.
        if (gunner.ConfirmEndOfTurn(s)) return true;
        if (answerBoxes(s)) return true;
        if (AnswerCombatSidePanels(s, boxes)) return true;
        // `screen` is captured by reference and is null until PrepareCombatScreen has run. While
        // another form is on top or the enemy moves, nothing is pressed.
        if (Application::Instance().TopModalForm() != screen || !PlayersTurn()) return false;
        if (CombatTurn >= setup.turnLimit) {
            s.Call(CloseCombatScreen);
        } else {
            gunner.PressOrEndTurn(s, *screen, BarSlot::Guns, GetPlayerSkillApCost(Skill::FireGuns));
        }
        return true;
    });

    // Seeded before the combat is set up, so that random draws during the set-up replay too;
    // RunHeadlessCombat keeps the same order.
    SeedRandom(setup.seed);
    StartShipCombat(setup.enemyClass, setup.faction, setup.kind, setup.level);
    PrepareCombatScreen();
    screen = CombatScreenInUse();
    screen->ShowModal();
    return {Outcome(), CombatTurn, CombatLogText(), boxes.Topics()};
}

} // namespace

void FireGunsWhileAffordable()
{
    // Turn and cost are read again for each volley, since a volley may decide the combat. With 10
    // points and volleys that take 4, it fires at 10 and at 6 and stops at 2.
    while (PlayersTurn() && PlayerShip[Ship::ActionPoints] >= GetPlayerSkillApCost(Skill::FireGuns)) {
        const int32_t before = PlayerShip[Ship::ActionPoints];
        UseAbilityInSlot(BarSlot::Guns);
        // Unchanged points mean the volley was refused; trying again would loop forever.
        if (PlayerShip[Ship::ActionPoints] == before) return;
    }
}

void SetUpHeadlessCombatGalaxy()
{
    // Clearing comes first, or it would wipe the galaxy and captain written below.
    ClearGameState();
    HideTravelPanels();
    WriteGalaxyData();
    WriteTradeGoods();
    WriteFactionNames();
    Player[PlayerF::Faction] = CombatGalaxyFaction;
    Player[PlayerF::Level] = 1;
    PlayerShip[Ship::System] = CombatGalaxySystem;
    PlayerShip[Ship::Location] = CombatGalaxyLocation;
}

bool LeaveSkillChoiceForLater(ScriptedEventSource& script)
{
    if (Application::Instance().TopModalForm() != Form17) return false;
    script.Call([] { Form17->Close(); });
    return true;
}

void FightWithoutScreen(const PlayerTurnPolicy& policy, int32_t turnLimit)
{
    // Where the combat screens exist, they draw nothing of the fight (what they decide, such as the
    // pick, stays theirs).
    const ViewStandIn<CombatView, InstallCombatView> nothingDrawn(nullptr);
    while (CombatCloseAllowed != 1) {
        // One step of the enemy's turn for each pass, so the loop condition is checked again
        // between steps.
        if (ResumeEnemyTurn()) continue;
        // Neither side can move: only a closed screen would end such a fight.
        if (!PlayersTurn()) break;
        // Tested only on the player's turn: with a limit of 500 the policy still plays turn 499,
        // and turn 500 is called off before it acts.
        if (CombatTurn >= turnLimit) {
            CloseCombatScreen();
        } else {
            policy();
            EndPlayerTurn();
        }
    }
    // As the combat screen's close shuts its lock again.
    CombatCloseAllowed = 0;
}

// `fighter_` is the last member, so it is built after the policy, limit and counter that Fight
// uses, and goes before them. Its callback holds `this`, so the object must stay at its address.
EncountersFoughtByRules::EncountersFoughtByRules(PlayerTurnPolicy policy, int32_t turnLimit)
    : policy_(std::move(policy)), turnLimit_(turnLimit),
      fighter_([this](const EncounterAnnouncement& announcement) { Fight(announcement); })
{
}

void EncountersFoughtByRules::Fight(const EncounterAnnouncement& announcement)
{
    // Counted before the announcement, so the fight is already in Fights() while its boxes are
    // answered.
    ++fights_;
    AnnounceEncounter(announcement);
    OpenCombat();
    FightWithoutScreen(policy_, turnLimit_);
}

HeadlessCombatResult RunHeadlessCombat(const HeadlessCombatSetup& setup, const PlayerTurnPolicy& policy)
{
    // `policy` has no part in this branch, where a BarButtonPresser fires the guns instead.
    if (setup.throughScreen) return RunCombatThroughScreen(setup);
    BoxesAnswered boxes;
    // Stands in for the pick on the target-ship panel, which does not open here, for as long as
    // this combat runs.
    const DecisionStandIn pick(CombatDecisionsInForce().pickEnemyAbility, FirstOfferedAbility);
    SeedRandom(setup.seed);
    StartShipCombat(setup.enemyClass, setup.faction, setup.kind, setup.level);
    OpenCombat();
    FightWithoutScreen(policy, setup.turnLimit);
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

// Remembers whether each timer was running, so that the destructor does not start one that was off
// before.
StartMenuLightsHeld::StartMenuLightsHeld() : lights_{Form1->Timer1, Form1->Timer2}
{
    for (size_t i = 0; i < lights_.size(); ++i) {
        blinking_[i] = lights_[i]->Enabled();
        lights_[i]->SetEnabled(false);
    }
}

StartMenuLightsHeld::~StartMenuLightsHeld()
{
    for (size_t i = 0; i < lights_.size(); ++i) lights_[i]->SetEnabled(blinking_[i]);
}

void BarButtonPresser::PressOrEndTurn(ScriptedEventSource& script, TForm15& screen, int slot, int32_t cost)
{
    script.Click(NextPress(screen, slot, cost));
}

Control& BarButtonPresser::NextPress(TForm15& screen, int slot, int32_t cost)
{
    const int32_t points = PlayerShip[Ship::ActionPoints];
    // The last press left both turn and points as they were, so it was refused. After a press at
    // 10 points in turn 3, finding 10 again in turn 3 ends the turn, while finding 6 allows
    // another press.
    const bool refused = lastTurn_ == CombatTurn && lastPoints_ == points;
    if (slot != 0 && points >= cost && !refused) {
        lastTurn_ = CombatTurn;
        lastPoints_ = points;
        return *screen.AbilityButton[static_cast<size_t>(slot)];
    }
    // Forgets the last press, so the next call is not taken for a refusal; `endedTurn_` lets
    // ConfirmEndOfTurn recognise the question this click may raise.
    lastTurn_ = -1;
    endedTurn_ = CombatTurn;
    return *screen.Label1;
}

bool BarButtonPresser::ConfirmEndOfTurn(ScriptedEventSource& script) const
{
    // The cast also gives null when no modal form is up or the top one is not a message box.
    const auto* box = dynamic_cast<const MessageBoxForm*>(Application::Instance().TopModalForm());
    if (box == nullptr || box->Name != "FMessage4" || box->Content().topic != "Really?") return false;
    // A "Really?" box is answered only in the turn whose end was clicked here; others are left to
    // the caller.
    if (endedTurn_ != CombatTurn || !PlayersTurn()) return false;
    script.Click(box->Name, box->ButtonPicture(1).Name);
    return true;
}

// A whole ship combat without anyone at the screen: set up from a seed, the player's turns taken by
// a simple policy, each step of the enemy's turn taken at once and every message box answered,
// until the rules end the fight; no form is shown. The same seed gives the same combat log, and
// the same log as the fight played on the combat screen; the tests of the combat rules, the combat
// benchmark and the combat tool all run combats so.
#pragma once

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <array>

class BoxRecorder;
class Control;
class ScriptedEventSource;
class TForm15;
class Timer;

struct HeadlessCombatSetup {
    uint64_t seed = 1;
    // The arguments of StartShipCombat.
    int32_t enemyClass = 1;
    int32_t faction = 1;
    int32_t kind = 2;
    int32_t level = 0;
    // A combat still running at the start of this turn is called off (two ships without guns).
    int32_t turnLimit = 500;
    // The player's turns are played on the combat screen instead of by the policy: presses on the
    // guns button while the action points cover a volley, then a click on "End this turn"; the
    // enemy's turn is paced by the screen's timers on a virtual clock. The combat screens must
    // have been created.
    bool throughScreen = false;
};

// PlayerLeft: the player escaped or robbed the enemy, a trader.
enum class HeadlessOutcome { EnemyDestroyed, PlayerDestroyed, EnemyEscaped, PlayerLeft, Undecided };

struct HeadlessCombatResult {
    HeadlessOutcome outcome = HeadlessOutcome::Undecided;
    int32_t turns = 0;       // the turn counter when the combat ended
    std::string log;         // the whole combat log, one line each
    std::vector<std::string> boxTopics;  // the message boxes shown, in order
};

// One turn of the player, acting through UseAbilityInSlot; the runner ends the turn afterwards
// unless the policy did.
using PlayerTurnPolicy = std::function<void()>;
// Fires the guns as long as the action points cover them.
void FireGunsWhileAffordable();

// The campaign galaxy (its systems, goods and factions) with a captain of the Federation in system
// 1, for runs of many combats: what follows a victory, such as the mission offers of a level gained,
// then meets the galaxy of a game. The rest of the game state is cleared.
void SetUpHeadlessCombatGalaxy();

// Runs the combat to its end on the present game state. Answers the boxes in place of their forms,
// or, through the screen, installs its own scripted event source for the run.
HeadlessCombatResult RunHeadlessCombat(const HeadlessCombatSetup& setup,
                                       const PlayerTurnPolicy& policy = FireGunsWhileAffordable);

// Plays a combat that is set up and opened (combat/CombatSetup.h) to its end without its screen,
// even where the combat screens exist: the policy's turns, each step of the enemy's turn at once,
// the fight called off at `turnLimit`.
void FightWithoutScreen(const PlayerTurnPolicy& policy, int32_t turnLimit);

// A promotion or a story offers a new skill on the skill screen: a headless run leaves it for later
// and closes the screen. False when the skill screen does not wait for the player.
bool LeaveSkillChoiceForLater(ScriptedEventSource& script);

// For a headless run that meets encounters on its way (the career, the story play): while it
// lives, each encounter is announced with its boxes as usual and then fought from the rules alone
// by the policy, called off at `turnLimit`. Its screen never opens.
class EncountersFoughtByRules final {
public:
    EncountersFoughtByRules(PlayerTurnPolicy policy, int32_t turnLimit);
    int32_t Fights() const { return fights_; }

private:
    void Fight(const EncounterAnnouncement& announcement);

    PlayerTurnPolicy policy_;
    int32_t turnLimit_;
    int32_t fights_ = 0;
    EncounterStandIn fighter_;
};

const char* DescribeOutcome(HeadlessOutcome outcome);

// Holds the start menu's blinking lights still while it lives. They blink on behind the game, the
// second by the game's own generator and at times that depend on what ran before, so a seeded run
// on the created screens holds them still to replay. Nothing to hold before the screens exist.
class StartMenuLightsHeld {
public:
    StartMenuLightsHeld();
    ~StartMenuLightsHeld();
    StartMenuLightsHeld(const StartMenuLightsHeld&) = delete;
    StartMenuLightsHeld& operator=(const StartMenuLightsHeld&) = delete;

private:
    std::array<Timer*, 2> lights_{};
    std::array<bool, 2> blinking_{};
};

// A player at the combat screen who presses one bar button while the action points cover it and
// otherwise ends the turn. A press that changed nothing (the same turn, the same points: refused)
// ends the turn too, so a refusal never loops; and the presser means it when the screen asks
// whether to end a turn with points left, as it asks while the enemy's "EMP II" refuses the guns.
class BarButtonPresser {
public:
    // Slot 0 asks for the end of the turn at once.
    void PressOrEndTurn(ScriptedEventSource& script, TForm15& screen, int slot, int32_t cost);
    // The control that press is made on: the bar button, or the end of the turn.
    Control& NextPress(TForm15& screen, int slot, int32_t cost);
    // Answers "Yes" when the box on top asks whether to end the turn this presser just ended; false
    // for any other form. Called before the boxes are answered otherwise.
    bool ConfirmEndOfTurn(ScriptedEventSource& script) const;

private:
    int32_t lastTurn_ = -1;  // the turn and the action points of the last press
    int32_t lastPoints_ = 0;
    int32_t endedTurn_ = -1;  // the turn whose end the presser clicked last
};

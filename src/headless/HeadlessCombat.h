// A whole ship combat without anyone at the screen: set up from a seed, the player's turns taken by
// a simple policy, the enemy's turn paced by the combat screen's own timers on a virtual clock and
// every message box answered, until the combat screen closes. The same seed gives the same combat
// log; the tests of the combat rules, the combat benchmark and the combat tool all run combats so.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BoxRecorder;
class ScriptedEventSource;
class TForm15;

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
    // guns button while the action points cover a volley, then a click on "End this turn".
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

// Makes the player's ship one of `shipClass` in play with full shields and the three fixed combat
// skills learned; the rest of the game state stays as it is.
void ReadyPlayerShipForCombat(int32_t shipClass);

// The campaign galaxy (its systems, goods and factions) with a captain of the Federation in system
// 1, for runs of many combats: what follows a victory, such as the mission offers of a level gained,
// then meets the galaxy of a game. The rest of the game state is cleared.
void SetUpHeadlessCombatGalaxy();

// The screens a combat may show, created when they do not exist yet.
void CreateHeadlessCombatScreens();

// Runs the combat to its end on the present game state; the combat screens and the message boxes
// are created when they do not exist yet. Installs its own scripted event source for the run.
HeadlessCombatResult RunHeadlessCombat(const HeadlessCombatSetup& setup,
                                       const PlayerTurnPolicy& policy = FireGunsWhileAffordable);

const char* DescribeOutcome(HeadlessOutcome outcome);

// For a headless run that meets combats on its way (the career driver): when the script has run
// out, plays the player's side of the combat screen in use (the policy's turn, then its end; the
// combat called off at `turnLimit`) and of the panels a combat opens over it. False when none of
// them waits for the player.
bool PlayCombatScreens(ScriptedEventSource& script, BoxRecorder& boxes, const PlayerTurnPolicy& policy,
                       int32_t turnLimit);

// A player at the combat screen who presses one bar button while the action points cover it and
// otherwise ends the turn. A press that changed nothing (the same turn, the same points: refused)
// ends the turn too, so a refusal never loops.
class BarButtonPresser {
public:
    // Slot 0 asks for the end of the turn at once.
    void PressOrEndTurn(ScriptedEventSource& script, TForm15& screen, int slot, int32_t cost);

private:
    int32_t lastTurn_ = -1;  // the turn and the action points of the last press
    int32_t lastPoints_ = 0;
};

#include "support/FreshRules.h"

#include "combat/CombatScreenService.h"
#include "state/GeneralData.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "travel/TargetDescription.h"

#include <cstdlib>

FreshRulesAfterEachTest::FreshRulesAfterEachTest() : gameState_(TakeSavedStateSnapshot())
{
    const char* folder = std::getenv("VIZIZIDE_DATA");
    dataFolder_ = folder ? folder : "";
}

void FreshRulesAfterEachTest::OnTestEnd(const testing::TestInfo&)
{
    setenv("VIZIZIDE_DATA", dataFolder_.c_str(), 1);
    // The saved tables hold slots that a new game leaves as they are.
    RestoreSavedStateSnapshot(gameState_);
    ResetGeneralData();
    // A retirement writes into the high-score table, which neither of the two above clears.
    for (TDataRow& row : HighScoreData) row.fill(0);
    for (std::string& name : HighScoreNames) name.clear();
    BlindMode = 0;
    GameEnded = 0;  // a fresh program has no game that ended; only a new game clears it otherwise
    TutorialActive = 0;  // a test may leave a tutorial running that only its game's end would close
    InfoWindowShowsStory = 0;
    CombatEvent.fill(0);  // not saved: a fight's special event would show its intro in the next test's fight
    // A fight or flight decided without its screen leaves that screen's close lock open.
    for (uint8_t* lock : {&FlyToCloseAllowed, &CrewCombatCloseAllowed, &CombatCloseAllowed, &FleetBattleCloseAllowed,
                          &PlanetCloseAllowed})
        *lock = 0;
    LargeLayout = 0;  // a setting, not game state: tests of the large layout switch it on for themselves
    AlienStoryLineAvailable = 0;  // start-up switches it on once the line's texts are read
    // A fresh program has no combat screens, nor a test's stand-in for them.
    InstallCombatView(nullptr);
    CombatDecisionsInForce() = CombatDecisions{};
    ResetRandomToProgramStart();
}

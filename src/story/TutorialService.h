// The guided first game: a step number, and on each step an instruction panel on the screen
// where the player acts next. The screens call the end routine of the step they finish and the
// begin routine of the next one; an end routine hides what its step showed and leaves the step
// number alone, the begin routine that follows sets it. The steps the rules begin and end, and the
// combat's turn hooks, pass through the story screens' view (story/StoryScreenService.h), so a run
// without screens shows and steps nothing there.
#pragma once

#include <cstdint>

// The tutorial flow of the start menu: ends any running tutorial, TutorialActive := 1, hides the
// start menu's hint and begins step 1.
void StartTutorial();

// The new captain's screens: faction (1), name (2), profession (3).
void BeginTutorialStep1();
void EndTutorialStep1();
void BeginTutorialStep2();
void EndTutorialStep2();
void BeginTutorialStep3();
void EndTutorialStep3();

// The trade lesson: the TRADE icon (4), buying Supplies (5), flying to the place that pays more
// (6), selling (7) and closing the trade window (8).
void BeginTutorialStep4();
void EndTutorialStep4();
void BeginTutorialStep5();
void EndTutorialStep5();
void BeginTutorialStep6();
void EndTutorialStep6();
void BeginTutorialStep7();
void EndTutorialStep7();
void BeginTutorialStep8();
void EndTutorialStep8();
// Step 5: the trade window's marker moves on to "Buy all" once Supplies is selected.
void TutorialTradeGoodSelected(int32_t good);
// "Buy" and "Buy all": step 5 is done once Supplies are aboard.
void PassTutorialPurchase();

// The mission lesson: the mission icon (9), the second offer (10), "Accept mission" (11), the
// mission icon again (-11) and the flight to the target (12).
void BeginTutorialStep9();
void EndTutorialStep9();
void BeginTutorialStep10();
void EndTutorialStep10();
void BeginTutorialStep11();
void EndTutorialStep11();
void BeginTutorialMissionAccepted();
void EndTutorialMissionAccepted();
void BeginTutorialStep12();
void EndTutorialStep12();
// A flight inside the system has arrived: at the selling place on step 6, at the sun on steps 12
// and 20.
void TutorialFlightArrived();

// The bar slot where step 14 puts "Target lock".
inline constexpr int32_t TutorialTargetLockBarSlot = 5;

// The combat lesson on the combat screen of the layout in use: a missile (13), "Target lock"
// (14), ending the turn (15), ECM (16), the guns (17), ending the turn (18) and the free fight (19).
void BeginTutorialStep13();
void EndTutorialStep13();
void BeginTutorialStep14();
void EndTutorialStep14();
void BeginTutorialStep15();
void EndTutorialStep15();
void BeginTutorialStep16();
void EndTutorialStep16();
void BeginTutorialStep17();
// Also spends the remaining action points, so that ending the turn (step 18) follows.
void EndTutorialStep17();
void BeginTutorialStep18();
void EndTutorialStep18();
void BeginTutorialStep19();
// The combat's turn hooks: ending the player's turn closes steps 14 and 15 or moves 18 on to 19;
// the next turn after steps 14 and 15 begins step 16.
void TutorialPlayerTurnEnded();
void TutorialNewTurnStarted();

// The tour of the other screens: landing (20, with 21 the arrival at the sun on the way), the
// planet (22), the ship sensors (23, 24), the galaxy map (25, 26), the game options (27, 28 and
// "Return to game"), the ship's data sheet (32, 33), the personal status (34, 35, 37) and the
// goodbye (38).
void BeginTutorialStep20();
void EndTutorialStep20();
void EndTutorialStep21();
void BeginTutorialStep22();
void EndTutorialStep22();
void BeginTutorialStep23();
void EndTutorialStep23();
void BeginTutorialStep24();
void EndTutorialStep24();
void BeginTutorialStep25();
void EndTutorialStep25();
void BeginTutorialStep26();
void EndTutorialStep26();
void BeginTutorialStep27();
void EndTutorialStep27();
void BeginTutorialStep28();
void EndTutorialStep28();
void BeginTutorialReturnToGame();
void EndTutorialReturnToGame();
void BeginTutorialStep32();
void EndTutorialStep32();
void BeginTutorialStep33();
void EndTutorialStep33();
void BeginTutorialStep34();
void EndTutorialStep34();
void BeginTutorialStep35();
void EndTutorialStep35();
void SkipTutorialToStep37();
void BeginTutorialStep37();
void EndTutorialStep37();
void BeginTutorialStep38();

// The hook of most actions a step asks for: while the tutorial runs at `step`, calls `end`, then
// `begin`; true when it did.
bool AdvanceTutorial(int32_t step, void (*end)(), void (*begin)());

// "Cancel tutorial" on every panel: on the last step it ends at once, else it asks "Turn tutorial
// off?" and ends the tutorial on yes.
void AskEndTutorial();
// Takes back what the tutorial lent the captain, sets TutorialActive := 0 and hides every tutorial
// panel and marker on every screen.
void EndTutorial();

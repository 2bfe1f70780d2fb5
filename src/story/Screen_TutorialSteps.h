// The tutorial's steps that only the screens begin and end, on the screens where they happen (the
// rest, and what every step means, in story/TutorialService.h).
#pragma once

#include "story/TutorialService.h"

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
// Selling (7) and the trade window's step (8) begin and end on the rules' side but for these two.
void EndTutorialStep8();
// Step 5: the trade window's marker moves on to "Buy all" once Supplies is selected.
void TutorialTradeGoodSelected(int32_t good);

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

// The tour of the other screens: the planet (22), the ship sensors (23, 24), the galaxy map (25,
// 26), the game options (27, 28 and "Return to game"), the ship's data sheet (32, 33), the personal
// status (34, 35, 37) and the goodbye (38). Landing (20, 21) and the planet's beginning (22) are the
// rules'.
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

// "Cancel tutorial" on every panel: on the last step it ends at once, else it asks "Turn tutorial
// off?" and ends the tutorial on yes.
void AskEndTutorial();
// Takes back what the tutorial lent the captain, sets TutorialActive := 0 and hides every tutorial
// panel and marker on every screen.
void EndTutorial();

// The guided first game: a step number, and on each step an instruction panel on the screen
// where the player acts next. The screens call the end routine of the step they finish and the
// begin routine of the next one.
//
// These are the steps of a new captain's screens and the two the mission rules begin; the other
// steps of the running game join them here with the screens they guide.
#pragma once

// The tutorial flow of the start menu: ends any running tutorial, TutorialActive := 1, hides the
// start menu's hint and begins step 1.
void StartTutorial();

// The faction screen's panel; TutorialStep := 1.
void BeginTutorialStep1();
void EndTutorialStep1();
// The name screen's panel; TutorialStep := 2.
void BeginTutorialStep2();
void EndTutorialStep2();
// The profession screen's panel with its instruction; TutorialStep := 3.
void BeginTutorialStep3();
void EndTutorialStep3();
// The travel screen of the layout in use, as the game begins: lends "Target lock" (with a word of
// explanation) when the captain does not know it, then the panel with the screen's introduction
// and the click marker on the TRADE icon; TutorialStep := 4.
void BeginTutorialStep4();
// Step 13: the first mission combat has begun (fire a missile).
void BeginTutorialStep13();
// Steps 14 to 17 follow the combat lesson's actions: a missile fired (14), a target lock or a
// taunt (15), an ECM attempt (17).
void BeginTutorialStep14();
void BeginTutorialStep15();
void BeginTutorialStep17();
// Step 17 ends when the guns have fired: the action points are spent, so that ending the turn
// (step 18) follows.
void EndTutorialStep17();
void BeginTutorialStep18();
// Step 20: the mission combat is over (fly to the planet).
void BeginTutorialStep20();

// "Cancel tutorial" on every panel: asks "Turn tutorial off?" and ends the tutorial on yes.
void AskEndTutorial();
// Takes back what the tutorial lent the captain, sets TutorialActive := 0 and hides every tutorial
// panel on every screen.
void EndTutorial();

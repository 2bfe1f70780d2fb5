// The guided first game: a step number, and on each step an instruction panel on the screen
// where the player acts next. The screens call the end routine of the step they finish and the
// begin routine of the next one; an end routine hides what its step showed and leaves the step
// number alone, the begin routine that follows sets it. Here are the steps the rules begin and end,
// and the combat's turn hooks: they pass through the story screens' view (story/StoryScreenService.h),
// so a run without screens shows and steps nothing there. The steps only screens begin and end are
// in story/Screen_TutorialSteps.h.
#pragma once

#include <cstdint>

// The trade lesson's steps that the rules end and begin: selling (7), then closing the trade window
// (8).
void EndTutorialStep7();
void BeginTutorialStep8();
// "Buy" and "Buy all": step 5 is done once Supplies are aboard.
void PassTutorialPurchase();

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

// The tour of the other screens (story/Screen_TutorialSteps.h has its other steps): landing (20,
// with 21 the arrival at the sun on the way) and the planet (22).
void BeginTutorialStep20();
void EndTutorialStep20();
void EndTutorialStep21();
void BeginTutorialStep22();

// The hook of most actions a step asks for: while the tutorial runs at `step`, calls `end`, then
// `begin`; true when it did.
bool AdvanceTutorial(int32_t step, void (*end)(), void (*begin)());

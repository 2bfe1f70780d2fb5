// The tutorial: a guided first game whose steps show instruction panels on the screens where the
// player acts. For now the steps of the profession screen, the two steps the mission rules begin,
// and the end of the tutorial; the other steps come with the screens they guide.
#pragma once

// Shows the profession screen's tutorial panel with its instruction; TutorialStep := 3.
void BeginTutorialStep3();
// Hides the profession screen's tutorial panel and its minimized form.
void EndTutorialStep3();
// Step 13: the first mission combat has begun (fire a missile).
void BeginTutorialStep13();
// Step 20: the mission combat is over (fly to the planet).
void BeginTutorialStep20();

// "Cancel tutorial" on any tutorial panel: asks first, except at the last step.
void AskEndTutorial();
// Switches the tutorial off and hides its panels.
void EndTutorial();

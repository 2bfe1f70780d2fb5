// The tutorial: a guided first game, one instruction step after another (TutorialStep). Only the
// steps that the world rules begin themselves so far; the panels, markers and texts of every step
// come with the tutorial itself.
#pragma once

// Step 13: the first mission combat has begun (fire a missile).
void BeginTutorialStep13();
// Step 20: the mission combat is over (fly to the planet).
void BeginTutorialStep20();

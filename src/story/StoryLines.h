// The background story lines, the staged war news and the alien story line as the game's moments
// drive them.
#pragma once

#include <cstdint>
#include <initializer_list>

// Runs step (chapter, step) of the background story: tests its condition (running its fallback
// step instead when it fails and has one), shows it on the story screen, applies the chosen
// answer, makes its next step pending, plays a pending daily step at once, lets one day pass and
// redraws the information window, which tells the story's progress. True when the step or its
// fallback ran. Numbers outside the story's tables run nothing, and a
// step is not run twice within one chain of fallbacks and follow-up steps.
bool RunStoryStep(int32_t chapter, int32_t step);

// The moments that poll the pending story steps. Each runs, in order, every pending step whose
// trigger is the moment's (and, but for the daily one, whose place is the given one) and returns
// whether one ran. At a place where no background step ran, the pending steps of the planet story
// tiers that name the place play instead (story/PlanetStoryTiers.h).
bool RunDailyStorySteps();
// "Explore" on the pirate outpost screen.
bool RunStoryStepsOnExplore(int32_t system, int32_t location);
// "Explore" on the planet screen: the background story, else the events of a planet occupied in the
// war (or of the player's own empire), else the planet's story tier.
bool ExplorePlanetStories(int32_t system, int32_t location);
// The end of a flight to the location: the background story's steps (only `withBackgroundStory`),
// and when none of them ran, the planet tiers' steps.
bool RunStoryStepsOnArrival(int32_t system, int32_t location, bool withBackgroundStory = true);
// The background story's pending steps alone whose trigger is one of `triggers` and whose place is
// (system, location): acting on a location and buying a pirate outpost, which decide for themselves
// what follows when none ran.
bool RunPendingStoryStepsAt(std::initializer_list<int32_t> triggers, int32_t system, int32_t location);
// "Back to space" on the planet screen.
bool RunStoryStepsOnLeavingPlanet(int32_t system, int32_t location);

// Shows the next staged war news once its day has come.
void CheckWarNews();
// Moves the alien story line on by its stage and the day of its last stage.
void AdvanceAlienStoryLine();

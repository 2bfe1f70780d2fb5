// The planet story tiers: the short local story that a location of the galaxy may tell, one step
// at a time, as the player explores, lands at, arrives at or leaves it. Each location was given
// one tier of the campaign data at the new game; its story state remembers the next step and the
// answer recorded last, whose effects on the markets last until another answer is recorded there.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Plays step `step` of tier `tier` of the location on the story screen: tests its condition (a
// failed "at least" step gives way to an "else" step right behind it), records the answer given,
// with its price and effects, plays at once the daily steps the answer made pending and lets one
// day pass for them all. False when nothing played (numbers outside the tables, a failed
// condition, a game that has ended).
bool RunPlanetStoryTier(int32_t system, int32_t location, int32_t tier, int32_t step);

// The picture a tier step shows: the one the campaign data names, else the captain's portrait.
std::string TierStepPicture(int32_t system, int32_t location, int32_t tier, int32_t step);

// Plays, for every location of the galaxy, the pending step of its tier when that step has one of
// the triggers and names (system, location) as its place; a step that makes a later one of the same
// moment pending is followed by it. True when one played.
bool PlayPendingTierSteps(std::initializer_list<int32_t> triggers, int32_t system, int32_t location);
// The same for "Explore", one step per tier, where a side step that leads back to the pending one
// may play when no pending step answered. True when a step answered, also one that its condition
// held back.
bool PlayTierStepsOnExplore(int32_t system, int32_t location);

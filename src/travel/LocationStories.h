// The story events that reaching or entering a place can start: the pending steps of the
// background story that wait for the ship at the place where it is.
#pragma once

#include <cstdint>
#include <initializer_list>

// Runs, in the order of the four pending story positions, every pending background-story step
// whose trigger is one of `triggers` and whose place is SelectedLocation of SelectedSystem, while
// the ship is in play. True when the last step run reported that it ran.
bool RunPendingStoryStepsHere(std::initializer_list<int32_t> triggers);

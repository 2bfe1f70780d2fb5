// The conditions of background story steps: whether a step may run when its moment has come.
#pragma once

#include "state/Variables.h"

enum class StoryConditionResult {
    Met,      // the step runs
    Failed,   // the step does not run; its fallback does, when it has one
    Blocked,  // neither the step nor its fallback runs
};

// Tests condition code [4] of the step with its amount [5] and parameter [6] against the game.
// A code outside 0..30 is never met and runs no fallback. A good, flag or system that the data
// names outside its table fails the condition rather than reading beside it.
StoryConditionResult EvaluateStoryCondition(const TDataRow& step);

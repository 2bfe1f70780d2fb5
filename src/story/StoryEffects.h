// The effects of a story answer: each answer carries two (kind, amount, scale) slots in its step
// row. The planet story tiers apply them the same way.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

// Applies the effect slots of answer 1 and of answer 2 where each applies, at the place of the step;
// `picture` is what the story screen showed, for the messages that repeat it. Until the effects
// are built this changes nothing: the stories' answers only move them on.
void ApplyStoryEffects(const TDataRow& step, bool firstAnswerApplies, bool secondAnswerApplies, int32_t system,
                       int32_t location, const std::string& picture);

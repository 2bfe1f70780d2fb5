// The effects of a story answer: each answer carries two (kind, amount, scale) slots in its step
// row. The background stories and the planet story tiers apply them alike, but for what belongs to
// one of them only: the system perks, the story flags and the outcome of a story fight.
#pragma once

#include "state/Variables.h"

#include <cstdint>
#include <string>

// Which interpreter applies the effects.
enum class StorySource { BackgroundStory, PlanetTier };

// Where the step happened and what the story screen showed for it.
struct StoryEffectPlace {
    StorySource source = StorySource::BackgroundStory;
    int32_t system = 0;
    int32_t location = 0;
    std::string title = {};    // the step's title
    std::string picture = {};  // the story screen's picture, which picture messages repeat
};

// Applies the effect slots of answer 1 and of answer 2 where each applies. The kinds act in their
// order; the same kind in several counting slots acts once with the values of the last (perks and
// flags act slot by slot). Stops once the game has ended. A planet tier's fight that the enemy
// survives, or its lost ship, start the tier over and void the answer's later effects.
void ApplyStoryEffects(const TDataRow& step, bool firstAnswerApplies, bool secondAnswerApplies,
                       const StoryEffectPlace& place);

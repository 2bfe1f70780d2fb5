#include "story/StoryEffects.h"

void ApplyStoryEffects(const TDataRow&, bool, bool, int32_t, int32_t, const std::string&) {}

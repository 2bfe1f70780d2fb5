#include "story/StoryLines.h"

bool RunStoryStep(int32_t, int32_t) { return false; }
void CheckWarNews() {}
void AdvanceAlienStoryLine() {}

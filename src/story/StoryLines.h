// The background story lines, the staged war news and the alien story line as the day step drives
// them. The story interpreters fill these in; until then no story step runs and no staged news
// or alien event is due.
#pragma once

#include <cstdint>

// Runs the background-story step (or its fallback) when its condition holds; true when a step was
// shown.
bool RunStoryStep(int32_t chapter, int32_t step);
// Shows the next staged war news once its day has come.
void CheckWarNews();
// Moves the alien story line on by its stage and the day of its last stage.
void AdvanceAlienStoryLine();

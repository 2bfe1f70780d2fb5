// The player's career: experience levels, promotions and awards.
#pragma once

// Grants at most one experience level when the points reach the next threshold, with its ceremony.
void CheckCareerProgress();

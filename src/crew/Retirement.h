// Retirement: the end of a career, its score and its place in the high-score table.
#pragma once

#include <cstdint>

// Walks the player through the six scoring steps, the post-career title and the high-score table,
// then ends the game (GameEnded := 1) and closes the screens it was reached from.
void EvaluateRetirement();

// Puts a final score into the five-row table before the first row with a lower score (a tie goes
// below); the last row drops out. Returns the row taken, 0 when the score is too low for the table.
int32_t InsertHighscore(int32_t score);

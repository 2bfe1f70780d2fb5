// Retirement: the end of a career, its score and its place in the high-score table.
#pragma once

// Evaluates the career and ends the game (GameEnded := 1). The scoring screens come with the crew
// screens; for now the game simply ends.
void EvaluateRetirement();

// The scoring of a retirement: six steps that each turn the running score into the next one and
// say why, and the post-career title the final score earns. Reads `Player`, `PlayerShip`, the
// galaxy and the date; changes nothing.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int RetirementStepCount = 6;

// One step as its message shows it, with the running score after it.
struct RetirementStep {
    std::string topic;      // "Retirement (n/6)"
    std::string heading;    // "Step n: ..."
    std::string picture;    // empty for the promotion, which shows the uniform instead
    std::string text;
    std::string scoreLine;
    int32_t score = 0;
};

// S + p %: p times whole hundreds of S, so a score below 100 never changes.
int32_t AddPercent(int32_t score, int32_t percent);

// Step n (1..6) from the score before it; step 1 starts from nothing.
RetirementStep ScoreRetirementStep(int step, int32_t score);
// The final score of a retirement now: the six steps one after another.
int32_t ScoreRetirement();

struct PostCareerTitle {
    std::string title;
    int32_t position = 0;  // on the ladder, 1 at the top .. 10 at the bottom
    std::string description;
};

// The title a final score earns; the conqueror of the galaxy is emperor whatever the score.
PostCareerTitle GetPostCareerTitle(int32_t finalScore);

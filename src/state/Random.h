// The one process-wide random generator of the game. Our own generator (PCG32), so that a seeded
// run gives the same draws on every machine and every standard library.
#pragma once

#include <cstdint>

// A generator of the same kind with a state of its own, for draws that must leave the game's
// alone: what only decorates a screen (the start menu's blinking light) never changes a seeded run.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed);
    // A uniformly drawn integer 0..n-1, as Random draws it; n <= 0 gives 0.
    int32_t Next(int32_t n);

private:
    uint64_t state_;
};

void SeedRandom(uint64_t seed);
// Puts the generator back where it stands when the program starts, before any seeding, so that
// tests run one after another in one process draw as each would alone.
void ResetRandomToProgramStart();
// Seeds from the clock; start-up calls it once.
void Randomize();
// A uniformly drawn integer 0..n-1; n <= 0 gives 0.
int32_t Random(int32_t n);
// Leaves the generator where `count` draws of Random(n), n > 0, would leave it, in a few steps
// however large the count: for loops whose draws cannot succeed.
void SkipRandomDraws(uint64_t count);

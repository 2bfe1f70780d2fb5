// The one process-wide random generator of the game. Our own generator (PCG32), so that a seeded
// run gives the same draws on every machine and every standard library.
#pragma once

#include <cstdint>

// One step of the generator, shared by all its forms: here so that a loop of many draws compiles
// to a few instructions without a call.
namespace Pcg32 {

inline constexpr uint64_t Multiplier = 6364136223846793005ULL;
inline constexpr uint64_t Increment = 1442695040888963407ULL;

// The 32 bits a state gives before it steps on.
inline uint32_t Output(uint64_t state)
{
    const uint32_t xorshifted = static_cast<uint32_t>(((state >> 18u) ^ state) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(state >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

inline uint32_t Next32(uint64_t& state)
{
    const uint64_t old = state;
    state = old * Multiplier + Increment;
    return Output(old);
}

// `count` steps at once: each step is s -> M s + C, so k steps are s -> M^k s + C (M^(k-1) + ... + 1),
// built by squaring the step once per bit of the count.
struct Jump {
    uint64_t multiplier = 1;
    uint64_t increment = 0;
    uint64_t Apply(uint64_t state) const { return multiplier * state + increment; }
};

constexpr Jump JumpOf(uint64_t count)
{
    Jump jump;
    uint64_t stepMultiplier = Multiplier, stepIncrement = Increment;
    for (; count > 0; count >>= 1) {
        if (count & 1) {
            jump.multiplier *= stepMultiplier;
            jump.increment = jump.increment * stepMultiplier + stepIncrement;
        }
        stepIncrement = (stepMultiplier + 1) * stepIncrement;
        stepMultiplier *= stepMultiplier;
    }
    return jump;
}

// A uniformly drawn integer 0..n-1; n <= 0 gives 0 without a step.
inline int32_t Draw(uint64_t& state, int32_t n)
{
    if (n <= 0) return 0;
    // Multiply-shift maps 32 random bits onto 0..n-1 without a division.
    return static_cast<int32_t>((static_cast<uint64_t>(Next32(state)) * static_cast<uint64_t>(n)) >> 32);
}

} // namespace Pcg32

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

// The game's generator taken for a loop of many draws: its draws are Random's, but the state stays
// in a register instead of going through memory on every draw. It goes back to the game's
// generator when the run ends; nothing may call Random while a run is open.
class RandomRun {
public:
    RandomRun();
    ~RandomRun();
    RandomRun(const RandomRun&) = delete;
    RandomRun& operator=(const RandomRun&) = delete;

    // As Random(n).
    int32_t operator()(int32_t n) { return Pcg32::Draw(state_, n); }
    // Leaves the run where `rounds` rounds of "draw (n); when it gave less than `below`, draw once
    // more" would leave it, n > 0. The draws are worked out side by side instead of one after the
    // other, and the rounds counted eight draws at a time.
    void SkipRounds(int32_t rounds, int32_t n, int32_t below);

private:
    uint64_t state_;
};

#include "state/Random.h"

#include <chrono>

namespace {

constexpr uint64_t Multiplier = 6364136223846793005ULL;
constexpr uint64_t Increment = 1442695040888963407ULL;

constexpr uint64_t ProgramStartState = 0x853c49e6748fea9bULL;

uint64_t gameState = ProgramStartState;

uint32_t Next32(uint64_t& state)
{
    uint64_t old = state;
    state = old * Multiplier + Increment;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint64_t SeededState(uint64_t seed)
{
    uint64_t seeded = 0;
    Next32(seeded);
    seeded += seed;
    Next32(seeded);
    return seeded;
}

int32_t Draw(uint64_t& state, int32_t n)
{
    if (n <= 0) return 0;
    // Multiply-shift maps 32 random bits onto 0..n-1 without a division.
    return static_cast<int32_t>((static_cast<uint64_t>(Next32(state)) * static_cast<uint64_t>(n)) >> 32);
}

} // namespace

RandomStream::RandomStream(uint64_t seed) : state_(SeededState(seed)) {}

int32_t RandomStream::Next(int32_t n) { return Draw(state_, n); }

void SeedRandom(uint64_t seed) { gameState = SeededState(seed); }

void ResetRandomToProgramStart() { gameState = ProgramStartState; }

void Randomize()
{
    SeedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int32_t Random(int32_t n) { return Draw(gameState, n); }

void SkipRandomDraws(uint64_t count)
{
    // Each draw is one step s -> M s + C; k steps are s -> M^k s + C (M^(k-1) + ... + 1), built by
    // squaring the step once per bit of the count.
    uint64_t multiplier = 1, increment = 0;
    uint64_t stepMultiplier = Multiplier, stepIncrement = Increment;
    for (; count > 0; count >>= 1) {
        if (count & 1) {
            multiplier *= stepMultiplier;
            increment = increment * stepMultiplier + stepIncrement;
        }
        stepIncrement = (stepMultiplier + 1) * stepIncrement;
        stepMultiplier *= stepMultiplier;
    }
    gameState = multiplier * gameState + increment;
}

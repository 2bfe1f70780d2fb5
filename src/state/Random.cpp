#include "state/Random.h"

#include <cassert>
#include <chrono>

namespace {

using Pcg32::Increment;
using Pcg32::Multiplier;

constexpr uint64_t ProgramStartState = 0x853c49e6748fea9bULL;

uint64_t gameState = ProgramStartState;
bool runOpen = false;  // the state is a RandomRun's until it ends

uint64_t SeededState(uint64_t seed)
{
    uint64_t seeded = 0;
    Pcg32::Next32(seeded);
    seeded += seed;
    Pcg32::Next32(seeded);
    return seeded;
}

} // namespace

RandomStream::RandomStream(uint64_t seed) : state_(SeededState(seed)) {}

int32_t RandomStream::Next(int32_t n) { return Pcg32::Draw(state_, n); }

void SeedRandom(uint64_t seed) { gameState = SeededState(seed); }

void ResetRandomToProgramStart() { gameState = ProgramStartState; }

void Randomize()
{
    SeedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int32_t Random(int32_t n)
{
    assert(!runOpen && "a draw beside an open RandomRun would be lost when the run ends");
    return Pcg32::Draw(gameState, n);
}

void SkipRandomDraws(uint64_t count)
{
    assert(!runOpen);
    // Each draw is one step s -> M s + C; k steps are s -> M^k s + C (M^(k-1) + ... + 1), built by
    // squaring the step once per bit of the count. The mission offers skip the same count hundreds
    // of times a day, so the last count's step is kept.
    static uint64_t lastCount = 0, multiplier = 1, increment = 0;
    if (count != lastCount) {
        lastCount = count;
        multiplier = 1;
        increment = 0;
        uint64_t stepMultiplier = Multiplier, stepIncrement = Increment;
        for (; count > 0; count >>= 1) {
            if (count & 1) {
                multiplier *= stepMultiplier;
                increment = increment * stepMultiplier + stepIncrement;
            }
            stepIncrement = (stepMultiplier + 1) * stepIncrement;
            stepMultiplier *= stepMultiplier;
        }
    }
    gameState = multiplier * gameState + increment;
}

RandomRun::RandomRun() : state_(gameState)
{
    assert(!runOpen && "one run at a time");
    runOpen = true;
}

RandomRun::~RandomRun()
{
    gameState = state_;
    runOpen = false;
}

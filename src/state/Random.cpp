#include "state/Random.h"

#include <array>
#include <cassert>
#include <chrono>

namespace {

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
    // The mission offers skip the same count hundreds of times a day: the last count's jump is kept.
    static uint64_t lastCount = 0;
    static Pcg32::Jump jump;
    if (count != lastCount) {
        lastCount = count;
        jump = Pcg32::JumpOf(count);
    }
    gameState = jump.Apply(gameState);
}

namespace {

// Within eight draws, by which of them gave less than the threshold (bit i for the i-th) and by
// whether the first is the second draw of a round that began before: the draws that begin a round
// (bit i for the i-th), how many, and whether the last round reaches into the next eight.
struct RoundsInByte {
    uint8_t starts = 0;
    uint8_t count = 0;
    bool carries = false;
};

constexpr std::array<std::array<RoundsInByte, 256>, 2> RoundsTable = [] {
    std::array<std::array<RoundsInByte, 256>, 2> table{};
    for (int carried = 0; carried < 2; ++carried)
        for (int flags = 0; flags < 256; ++flags) {
            RoundsInByte& rounds = table[size_t(carried)][size_t(flags)];
            int draw = carried;
            for (; draw < 8; draw += 1 + ((flags >> draw) & 1)) {
                rounds.starts = uint8_t(rounds.starts | (1 << draw));
                ++rounds.count;
            }
            rounds.carries = draw == 9;
        }
    return table;
}();

// Bit i: the i-th draw from `state` gives less than the threshold (on the draw's 32 bits). Four
// chains of sixteen draws each, which the processor works on side by side.
uint64_t DrawsBelow(uint64_t state, uint64_t threshold)
{
    constexpr int Lanes = 4, DrawsPerLane = 16;
    static constexpr std::array<Pcg32::Jump, Lanes> LaneStarts = {
        Pcg32::JumpOf(0), Pcg32::JumpOf(DrawsPerLane), Pcg32::JumpOf(2 * DrawsPerLane), Pcg32::JumpOf(3 * DrawsPerLane)};
    std::array<uint64_t, Lanes> lanes{};
    std::array<uint64_t, Lanes> below{};
    for (int lane = 0; lane < Lanes; ++lane) lanes[size_t(lane)] = LaneStarts[size_t(lane)].Apply(state);
    for (int draw = 0; draw < DrawsPerLane; ++draw)
        for (int lane = 0; lane < Lanes; ++lane) {
            uint64_t& at = lanes[size_t(lane)];
            below[size_t(lane)] = (below[size_t(lane)] >> 1) | (uint64_t(Pcg32::Output(at) < threshold) << (DrawsPerLane - 1));
            at = at * Pcg32::Multiplier + Pcg32::Increment;
        }
    return below[0] | below[1] << DrawsPerLane | below[2] << (2 * DrawsPerLane) | below[3] << (3 * DrawsPerLane);
}

constexpr Pcg32::Jump WordStep = Pcg32::JumpOf(64);

} // namespace

void RandomRun::SkipRounds(int32_t rounds, int32_t n, int32_t below)
{
    if (rounds <= 0) return;
    // Draw (n) gives less than `below` exactly when its 32 bits do: bits * n < below * 2^32.
    const uint64_t threshold = below <= 0 ? 0 : ((uint64_t(below) << 32) + uint64_t(n) - 1) / uint64_t(n);
    int32_t left = rounds;
    bool carried = false;
    for (;;) {
        const uint64_t flags = DrawsBelow(state_, threshold);
        for (int byte = 0; byte < 8; ++byte) {
            const uint8_t bits = uint8_t(flags >> (8 * byte));
            const RoundsInByte& inByte = RoundsTable[carried ? 1 : 0][bits];
            if (left > inByte.count) {
                left -= inByte.count;
                carried = inByte.carries;
                continue;
            }
            // The last round begins in these eight draws: past its one or two draws the run stands.
            uint8_t starts = inByte.starts;
            for (; left > 1; --left) starts = uint8_t(starts & (starts - 1));
            const int first = __builtin_ctz(starts);
            const int end = 8 * byte + first + 1 + ((bits >> first) & 1);
            state_ = Pcg32::JumpOf(uint64_t(end)).Apply(state_);
            return;
        }
        state_ = WordStep.Apply(state_);
    }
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

// Years of seeded new games, day after day with nobody at the screen: the whole saved state, where
// the generator stands and every box the days showed come out exactly as recorded. The day step is
// where the game spends its time, and making it cheaper must not change a single draw or result.
#include "shell/BoxesAnswered.h"
#include "simulation/DayStep.h"
#include "simulation/NewCaptain.h"
#include "state/Random.h"
#include "state/SavedStateSnapshot.h"
#include "state/Variables.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

namespace {

constexpr int Days = 2000;

// FNV-1a over everything fed to it.
class Digest {
public:
    void Add(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8) Byte(uint8_t(value >> shift));
    }
    void Add(const std::string& text)
    {
        Add(uint32_t(text.size()));
        for (char c : text) Byte(uint8_t(c));
    }
    std::string Hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016" PRIx64, hash_);
        return text;
    }

private:
    uint64_t hash_ = 0xcbf29ce484222325ULL;
    void Byte(uint8_t b) { hash_ = (hash_ ^ b) * 0x100000001b3ULL; }
};

struct SeededGame {
    const char* captain;
    CaptainChoices choices;
    uint64_t seed;
    const char* digest;  // of the state after the days, the next draw and the boxes shown
};

std::string PlayDays(const SeededGame& game)
{
    BoxesAnswered boxes;
    SeedRandom(game.seed);
    if (!StartNewGameHeadless(game.choices).Ok()) return "no new game";
    Digest digest;
    for (int day = 0; day < Days && GameEnded == 0; ++day) {
        AdvanceDay();
        for (const ShownBox& box : boxes.Boxes()) {
            digest.Add(box.box);
            digest.Add(box.topic);
            digest.Add(box.text);
        }
        boxes.Clear();
    }
    const SavedStateSnapshot state = TakeSavedStateSnapshot();
    for (int32_t number : state.numbers) digest.Add(uint32_t(number));
    for (const std::string& text : state.texts) digest.Add(text);
    digest.Add(uint32_t(Random(1 << 30)));
    return digest.Hex();
}

// Captains of each faction and of ships from a fighter to the largest start, whose boards draw
// from different tables of mission kinds.
TEST(SeededDays, ThousandsOfDaysPlayAsRecorded)
{
    const SeededGame games[] = {
        {"Federation, first profession", {.faction = 1, .profession = 1}, 11, "f1d1399b3ef2e37a"},
        {"Outer Rim, third profession", {.faction = 2, .profession = 3}, 22, "409524018137e580"},
        {"Trading Coalition, sixth profession", {.faction = 3, .profession = 6}, 33, "8256b27bbd2b6987"},
        {"Dedivez, fifth profession", {.faction = 4, .profession = 5}, 44, "4f297e3b575ab41c"},
    };
    for (const SeededGame& game : games) EXPECT_EQ(PlayDays(game), game.digest) << game.captain;
}

} // namespace

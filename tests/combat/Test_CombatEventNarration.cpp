/*
 * Checks the text that tells of a combat event: who speaks, where it happens and which wording the
 * ship's size allows. The narration is random, so the tests either sweep many seeds for words that
 * must not appear or search for a seed that yields one chosen line. That search repeats the
 * narration's own draws in their order, so it depends on the order and range of those draws.
 */
#include "combat/CombatEventNarration.h"
#include "combat/CombatState.h"
#include "state/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const CrewSpeakers[] = {"your weapons control officer", "your first officer", "your helmsman",
                                    "one of your officers", "a crewmen on the bridge"};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Looks for each speaker as listed and with a capital first letter, as at the start of a sentence.
bool NamesACrewMember(const std::string& text)
{
    for (const char* speaker : CrewSpeakers) {
        std::string capital = speaker;
        capital[0] = char(std::toupper(capital[0]));
        if (Contains(text, speaker) || Contains(text, capital)) return true;
    }
    return false;
}

// The first seed from which a small ship's narration draws alert line `alert` and event text `text` (0-based).
uint64_t SeedForSmallShip(int32_t alert, int32_t text)
{
    // Has no upper limit: an alert outside 0 to 24 or a text outside 0 to 9 would never be found.
    for (uint64_t seed = 1;; ++seed) {
        SeedRandom(seed);
        const int32_t a = Random(25);
        // The second draw is skipped when the alert does not match, which does no harm as each
        // round seeds anew.
        if (a == alert && Random(10) == text) return seed;
    }
}

TEST(CombatEventNarration, SpeakerAndPlaceFollowTheShipSize)
{
    for (int32_t size = 1; size <= 5; ++size) {
        const bool crewed = size >= 3;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            SeedRandom(seed);
            const std::string text = DescribeCombatEvent(CombatEventType::Ambush, size);
            EXPECT_FALSE(Contains(text, "{s}") || Contains(text, "{p}")) << text;
            // Each kind of ship is checked for the other kind's words: sizes 1 and 2 must not
            // mention a bridge or an officer, sizes 3 to 5 no cockpit or computer.
            EXPECT_FALSE(Contains(text, crewed ? "cockpit" : "bridge")) << size << ": " << text;
            EXPECT_FALSE(Contains(text, crewed ? "the computer" : "officer")) << size << ": " << text;
            if (!crewed) {
                EXPECT_FALSE(NamesACrewMember(text)) << text;
            }
        }
    }
}

TEST(CombatEventNarration, AlertLineOneBlankThenTheEventText)
{
    const uint64_t seed = SeedForSmallShip(4, 0);  // alert 5, text 1
    struct Case {
        int32_t type;
        int32_t size;
        const char* expected;
    };
    // Types 0 and 13 have no event text, which leaves the alert line with its trailing blank.
    const Case cases[] = {
        {CombatEventType::LongRange, 2,
         "Suddenly, the computer informs you of a problem. Although the distance to the enemy ship is still great, the "
         "enemy has opened fire. He must be equipped with long-range weaponry, otherwise why would he waste his energy "
         "like that?"},
        {CombatEventType::Mines, 1,
         "Suddenly, the computer informs you of a problem. The mine alarm signal is deafening as the nearby minefield is "
         "detected. Even worse than asteroids, a field full of self-propelled and target-seeking space mines are a "
         "serious threat."},
        {0, 2, "Suddenly, the computer informs you of a problem. "},
        {13, 2, "Suddenly, the computer informs you of a problem. "},
    };
    for (const Case& c : cases) {
        SeedRandom(seed);
        EXPECT_EQ(DescribeCombatEvent(c.type, c.size), c.expected) << c.type;
    }
}

TEST(CombatEventNarration, TraitorOnCrewedShipsAndComputerVirusOnSmallOnes)
{
    // Text 2 of the small ships, text 3 of the crewed ones name their event outright.
    SeedRandom(SeedForSmallShip(5, 1));
    EXPECT_TRUE(Contains(DescribeCombatEvent(CombatEventType::Traitor, 2), "Find the computer virus"));
    for (uint64_t seed = 1;; ++seed) {
        SeedRandom(seed);
        // A crewed ship makes one draw more, Random(5), ahead of the alert and the text. Both
        // results are dropped here because only the third draw, index 2 for text 3, matters.
        Random(5);
        Random(25);
        if (Random(10) != 2) continue;
        SeedRandom(seed);
        EXPECT_TRUE(Contains(DescribeCombatEvent(CombatEventType::Traitor, 3), "saboteur on board"));
        break;
    }
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        const std::string small = DescribeCombatEvent(CombatEventType::Traitor, 1);
        EXPECT_FALSE(Contains(small, "traitor") || Contains(small, "saboteur on board")) << small;
    }
}

TEST(CombatEventNarration, AmbushTrapTextNeedsACrew)
{
    // On a small ship text index 3 must read the same as index 0. Both seeds give alert 5, so the
    // whole narrations can be compared.
    SeedRandom(SeedForSmallShip(5, 3));
    const std::string small = DescribeCombatEvent(CombatEventType::Ambush, 2);
    SeedRandom(SeedForSmallShip(5, 0));
    EXPECT_EQ(small, DescribeCombatEvent(CombatEventType::Ambush, 2));
    EXPECT_TRUE(Contains(small, "this is an ambush!"));
}

} // namespace

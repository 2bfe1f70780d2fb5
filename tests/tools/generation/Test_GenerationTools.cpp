// The generators' shared reading of their sources and their work pool.
#include "generation/SourceText.h"
#include "generation/WorkPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

// Tries the shared helpers on small inputs: SourceLines cuts a text into lines that know their
// place, ReadSettings sorts words into keys with values and bare words, and RunWorkers shares
// numbered jobs among threads. The first two report places as "file:line", and the errors of
// ReadSettings begin with the place it was given.
TEST(SourceText, CommentsAndPlaces)
{
    // Skipped lines still count, so the two that remain are 3 and 5. The "#" inside "G#3" starts
    // no comment, while one after a blank does. Blanks at the end are cut, those at the start
    // kept.
    const auto lines = generation::SourceLines("# a heading\n\nkick G#3   # a note, then a comment\n  # only a comment\n  indented  \n",
                                               "drums.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].where, "drums.txt:3");
    EXPECT_EQ(lines[0].text, "kick G#3");
    EXPECT_EQ(lines[1].where, "drums.txt:5");
    EXPECT_EQ(lines[1].text, "  indented");
}

TEST(SourceText, SettingsAndTheirErrors)
{
    // A word is split at its first "=", so "glyph=a=b" has the value "a=b".
    const generation::Settings settings = generation::ReadSettings({"look=lit", "icon", "glyph=a=b"}, "x.txt:1");
    EXPECT_EQ(settings.values.at("look"), "lit");
    EXPECT_EQ(settings.values.at("glyph"), "a=b");
    EXPECT_EQ(settings.words, std::vector<std::string>{"icon"});
    const struct {
        std::vector<std::string> words;
        const char* told;
    } faults[] = {
        {{"=lit"}, "x.txt:1: \"=lit\" needs a key and a value"},
        {{"look="}, "x.txt:1: \"look=\" needs a key and a value"},
        {{"look=lit", "look=grey"}, "x.txt:1: \"look\" is set twice"},
    };
    for (const auto& fault : faults) {
        try {
            generation::ReadSettings(fault.words, "x.txt:1");
            // Unlike FAIL, this does not leave the test, so the remaining faults are still tried.
            ADD_FAILURE() << "read: " << fault.told;
        } catch (const generation::SourceError& error) {
            EXPECT_STREQ(error.what(), fault.told);
        }
    }
}

TEST(WorkPool, EveryJobOnceAndTheFirstFailureStopsTheRest)
{
    std::vector<std::atomic<int>> done(500);
    generation::RunWorkers(done.size(), 4, [&](generation::WorkQueue& queue) {
        // Take fills in the job's number and returns false when none is left, so i is read only
        // after it succeeded.
        for (size_t i; queue.Take(i);) ++done[i];
    });
    for (const std::atomic<int>& count : done) ASSERT_EQ(count, 1);

    std::atomic<int> started{0};
    const auto failAtTheFourth = [&](generation::WorkQueue& queue) {
        for (size_t i; queue.Take(i);) {
            ++started;
            if (i == 3) throw std::runtime_error("a recipe broke");
        }
    };
    // On one thread no job after the failing one starts; on several the failure still reaches the
    // caller, once every thread has ended.
    EXPECT_THROW(generation::RunWorkers(1000, 1, failAtTheFourth), std::runtime_error);
    // Jobs 0 to 3 were started, the last of them the one that throws. After the run on four
    // threads the count is not checked, since it depends on timing.
    EXPECT_EQ(started, 4);
    EXPECT_THROW(generation::RunWorkers(1000, 4, failAtTheFourth), std::runtime_error);
}

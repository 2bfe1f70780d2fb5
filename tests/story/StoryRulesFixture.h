// A small background story written into the story tables by hand, for the interpreter's tests:
// the test galaxy with a Federation captain in system 1, and helpers that write steps. The rules
// alone: story/StoryFixture.h adds the story screen and the message boxes.
#pragma once

#include "shell/BoxAnswers.h"
#include "shell/BoxesAnswered.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class StoryRulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The information window goes back to the target, as a fresh program has it.
    void TearDown() override;

    // A step titled `title` with one wording of its text and its trigger; the other fields are 0.
    static void Step(int32_t chapter, int32_t step, const std::string& title, int32_t trigger);
    static void Field(int32_t chapter, int32_t step, int field, int32_t value);
    static void Answers(int32_t chapter, int32_t step, const std::string& first, const std::string& second = "");
    // The first answer leads to `next` of the same chapter, the second to `second` (0: nowhere).
    static void Next(int32_t chapter, int32_t step, int32_t next, int32_t second = 0);
    // A condition the captain fails (credits he does not have), with a fallback step, or none
    // when toStep is 0.
    static void FailsWithFallback(int32_t chapter, int32_t step, int32_t toChapter, int32_t toStep);
    static void SetPending(int pair, int32_t chapter, int32_t step);
    static std::pair<int32_t, int32_t> Pending(int pair);
    // The titles of the story screens shown so far, and "box: " with the topic of other boxes.
    std::vector<std::string> Shown() const;
    // The same, forgetting them.
    std::vector<std::string> TakeShown();

private:
    // The boxes the fixture's recorder answered.
    virtual BoxAnswers& AnsweredBoxes() = 0;
    const BoxAnswers& AnsweredBoxes() const { return const_cast<StoryRulesTest*>(this)->AnsweredBoxes(); }
};

// The story played by the rules alone, its pages and boxes answered in place of their forms.
class StoryPlayedByRules : public StoryRulesTest {
protected:
    BoxesAnswered boxes;

private:
    BoxAnswers& AnsweredBoxes() override { return boxes; }
};

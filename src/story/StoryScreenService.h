// The story screen as the rules reach it. A plain service header: the form lives in
// story/Screen_Story.h.
#pragma once

#include <cstdint>
#include <string>

// What the story screen shows. An answer that is empty, a blank or "N/A" is not offered.
struct StoryScreenPage {
    std::string title = {};
    std::string picture = {};
    std::string text = {};
    std::string firstAnswer = {};
    std::string secondAnswer = {};
};

// Shows the page modally with no answer lit and returns the answer chosen: 1 the first, 2 the
// second, 0 when the screen was closed without one.
int32_t ShowStoryScreen(const StoryScreenPage& page);

// Fills the story screen with a one-answer page ("Continue") and shows it modally.
void ShowStoryPage(const std::string& title, const std::string& picture, const std::string& text);

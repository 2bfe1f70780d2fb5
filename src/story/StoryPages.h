// The story screen as the rules reach it. A plain service header: the form lives in
// story/Screen_Story.h.
#pragma once

#include <string>

// Fills the story screen with a one-answer page ("Continue") and shows it modally.
void ShowStoryPage(const std::string& title, const std::string& picture, const std::string& text);

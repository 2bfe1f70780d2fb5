// How the story screen offers a page's answers, for the screen and for a run that answers the page
// as a box in the player's place.
#pragma once

#include "shell/MessageBoxService.h"
#include "story/StoryScreenService.h"

#include <string>

// An answer's caption as the screen shows it: "N/A" (not offered) for an empty or blank one.
std::string AnswerCaption(const std::string& caption);
bool AnswerOffered(const std::string& caption);
// The first answer's caption. A page without any answer (texts missing from a story file) could
// never be closed: it gets "Continue".
std::string FirstAnswerCaption(const StoryScreenPage& page);
// The page as a box ("Form38") with the answers it offers.
BoxRequest StoryPageBox(const StoryScreenPage& page);

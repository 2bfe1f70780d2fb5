// For a fight run by the rules alone, where start-up made no story screen: the story pages it shows
// (a special event) go to the box recorder, which answers them as it answers the boxes, as where
// the story screen exists. Puts back the story screens it found when it goes.
#pragma once

#include "story/Screen_StoryScreenCalls.h"

class StoryPagesAnswered {
public:
    StoryPagesAnswered() : outside_(InstallStoryView(&pages_)) {}
    ~StoryPagesAnswered() { InstallStoryView(outside_); }
    StoryPagesAnswered(const StoryPagesAnswered&) = delete;
    StoryPagesAnswered& operator=(const StoryPagesAnswered&) = delete;

private:
    StoryScreenCalls pages_;
    StoryView* outside_;
};

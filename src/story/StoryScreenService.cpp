/*
 * Holds the installed story view and the replaceable decision that answers story pages.
 */
#include "story/StoryScreenService.h"

#include "shell/ServiceSlot.h"

namespace {
ServiceSlot<StoryView> view;
}

StoryView& StoryScreens() { return *view; }
StoryView* InstallStoryView(StoryView* installed) { return view.Install(installed); }

StoryDecisions& StoryDecisionsInForce()
{
    static StoryDecisions inForce;
    return inForce;
}

void ShowStoryPage(const std::string& title, const std::string& picture, const std::string& text)
{
    // The returned answer is dropped: with a single button it would tell the caller nothing.
    StoryDecisionsInForce().answerStoryPage({.title = title, .picture = picture, .text = text, .firstAnswer = "Continue"});
}

#include "story/StoryScreenService.h"

#include "shell/ServiceSlot.h"

namespace {
ServiceSlot<StoryView> view;
}

StoryView& StoryScreens() { return *view; }
StoryView* InstallStoryView(StoryView* installed) { return view.Install(installed); }

int32_t ShowStoryScreen(const StoryScreenPage& page) { return StoryScreens().ShowStoryScreen(page); }

void ShowStoryPage(const std::string& title, const std::string& picture, const std::string& text)
{
    ShowStoryScreen({.title = title, .picture = picture, .text = text, .firstAnswer = "Continue"});
}

/*
 * Creates Form38 before installing the story view and the page handler, because ShowStoryScreen
 * works directly on that form.
 */
#include "story/Screen_CreateStoryScreens.h"

#include "platform/Application.h"
#include "story/Screen_Story.h"
#include "story/Screen_StoryScreenCalls.h"
#include "story/StoryScreenService.h"

void CreateStoryScreens()
{
    Application::Instance().CreateScreen(Form38);
    static StoryScreenCalls calls;
    InstallStoryView(&calls);
    StoryDecisionsInForce().answerStoryPage.Install(ShowStoryScreen);
}

#include "story/Screen_CreateStoryScreens.h"

#include "platform/Application.h"
#include "story/Screen_Story.h"

void CreateStoryScreens()
{
    Application::Instance().CreateScreen(Form38);
}

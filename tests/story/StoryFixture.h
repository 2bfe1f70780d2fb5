// The story of story/StoryRulesFixture.h with the screens the daily rules show, the story screen
// among them, and the message boxes; the pages and boxes are answered through their forms.
#pragma once

#include "headless/BoxRecorder.h"
#include "platform/ScriptedEventSource.h"
#include "simulation/GalaxyFixture.h"
#include "story/StoryRulesFixture.h"

class StoryTest : public StoryRulesTest {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    BoxRecorder boxes{script};

private:
    BoxAnswers& AnsweredBoxes() override { return boxes; }
};

// The story screens behind the rules' calls of story/StoryScreenService.h: the tutorial's panels on
// the screens where its steps happen, and the story screen's answer. Installed once start-up created
// them.
#pragma once

#include "story/StoryScreenService.h"

class StoryScreenCalls final : public StoryView {
public:
    void EndTutorialStep7() override;
    void BeginTutorialStep8() override;
    void PassTutorialPurchase() override;
    void BeginTutorialStep13() override;
    void EndTutorialStep13() override;
    void BeginTutorialStep14() override;
    void EndTutorialStep14() override;
    void BeginTutorialStep15() override;
    void EndTutorialStep15() override;
    void BeginTutorialStep16() override;
    void EndTutorialStep16() override;
    void BeginTutorialStep17() override;
    void EndTutorialStep17() override;
    void BeginTutorialStep18() override;
    void EndTutorialStep18() override;
    void BeginTutorialStep19() override;
    void BeginTutorialStep20() override;
    void EndTutorialStep20() override;
    void EndTutorialStep21() override;
    void BeginTutorialStep22() override;
};

// The story screen's page shown modally (StoryDecisions::answerStoryPage).
int32_t ShowStoryScreen(const StoryScreenPage& page);

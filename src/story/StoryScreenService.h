// What the rules ask of the story subsystem's screens: the story screen's answer (its form lives in
// story/Screen_Story.h) and the tutorial's steps that the rules begin and end (story/TutorialService.h
// names every step), which one start-up makes and installs together.
#pragma once

#include "shell/ServiceSlot.h"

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

// What the story subsystem's screens show that the rules begin and end: the tutorial's panels.
class StoryView {
public:
    virtual ~StoryView() = default;

    // The panels and markers of the tutorial's steps that the rules begin and end (story/TutorialService.h
    // describes each step); the rules set the step number and what a step lends the captain.
    virtual void EndTutorialStep7() {}
    virtual void BeginTutorialStep8() {}
    // Step 5 is done once Supplies are aboard.
    virtual void PassTutorialPurchase() {}
    virtual void BeginTutorialStep13() {}
    virtual void EndTutorialStep13() {}
    virtual void BeginTutorialStep14() {}
    virtual void EndTutorialStep14() {}
    virtual void BeginTutorialStep15() {}
    virtual void EndTutorialStep15() {}
    virtual void BeginTutorialStep16() {}
    virtual void EndTutorialStep16() {}
    virtual void BeginTutorialStep17() {}
    virtual void EndTutorialStep17() {}
    virtual void BeginTutorialStep18() {}
    virtual void EndTutorialStep18() {}
    virtual void BeginTutorialStep19() {}
    virtual void BeginTutorialStep20() {}
    virtual void EndTutorialStep20() {}
    virtual void EndTutorialStep21() {}
    virtual void BeginTutorialStep22() {}
};

// The view the story screens installed at start-up, or one that does nothing until they do.
StoryView& StoryScreens();
// Puts `view` behind StoryScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back. Stand-ins install themselves the same way
// and put back what they found.
StoryView* InstallStoryView(StoryView* view);

// What the story screen leaves the player to decide, which a stand-in decides in the player's place
// (shell/ServiceSlot.h).
struct StoryDecisions {
    // Shows the page modally with no answer lit and returns the answer chosen: 1 the first, 2 the
    // second, 0 when the screen was closed without one (as it is without screens).
    Decision<int32_t(const StoryScreenPage&)> answerStoryPage{[](const StoryScreenPage&) { return int32_t{0}; }};
};
// The decisions in force; assigning StoryDecisions{} gives back the rules' own.
StoryDecisions& StoryDecisionsInForce();

// Fills the story screen with a one-answer page ("Continue") and shows it modally.
void ShowStoryPage(const std::string& title, const std::string& picture, const std::string& text);

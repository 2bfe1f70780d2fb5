// What the rules ask of the crew's screens: the award ceremony beside the player's uniform, the
// retirement's steps, the skill tree and the crew combat screen. The forms live in
// crew/Screen_Promotion.h, crew/Screen_Message9.h, crew/Screen_Retire2.h, crew/Screen_HighScores.h,
// crew/Screen_SelectNewAbility.h and crew/Screen_CrewCombat.h.
#pragma once

#include "shell/ServiceSlot.h"

#include <cstdint>
#include <string>

struct Award {
    std::string heading = {};
    std::string nameLine1 = {};  // the award's name, over two lines
    std::string nameLine2 = {};
    std::string background = {};  // picture files
    std::string medal = {};       // drawn over the background; empty shows none
    std::string citation = {};
    bool stretchBackground = false;
};

// What the crew's screens draw and show. The bodies here are what a run without screens gets:
// nothing is shown and a skill choice is left for later.
class CrewView {
public:
    virtual ~CrewView() = default;

    // Composes the player's uniform on the promotion screen, as the status screen shows it.
    virtual void ComposePromotionUniform() {}

    // The retirement's promotion step beside the player's uniform, shown until "Continue".
    virtual void ShowRetirementPromotion(const std::string& /*heading*/, const std::string& /*text*/,
                                         const std::string& /*scoreLine*/)
    {
    }
    // The title ladder with the reached position (1..10) lit and named, and the title's description.
    virtual void ShowRetirementTitle(int32_t /*position*/, const std::string& /*title*/,
                                     const std::string& /*description*/)
    {
    }
    // The high-score table with the new row (1..5, 0 for none) in yellow.
    virtual void ShowHighscoresAfterRetirement(int32_t /*newRow*/) {}

    // Opens the skill tree for the choice of one new skill; returns after it was chosen (or at once
    // when the captain has nothing left to choose).
    virtual void ChooseNewSkill() {}
    // Opens the skill tree for viewing only.
    virtual void ViewSkills() {}

    // Redraws crews, counts and the areas of the enemy ship from the crew combat state.
    virtual void UpdateCrewCombatScreen() {}
    // Closes the crew combat screen (CloseCrewCombatScreen opens its close lock first).
    virtual void CloseCrewCombatScreen() {}
};
// The view the crew's screens installed at start-up, or one that does nothing until they do.
CrewView& CrewScreens();
// Puts `view` behind CrewScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back.
CrewView* InstallCrewView(CrewView* view);

// What the crew's screens take the player through and a stand-in takes in their place (shell/ServiceSlot.h):
// each starts as the rules' own, which shows nothing.
struct CrewDecisions {
    // Fills the promotion screen with the award and shows it modally; a box recorder records it as
    // a box.
    Decision<void(const Award&)> presentAward{[](const Award&) {}};
    // Shows the crew combat screen modally until the fight ends; without it the fight waits for the
    // rules to end it, and a headless boarding fights it by its plan.
    Decision<void()> fightCrewCombat{[] {}};
};
// The decisions in force; assigning CrewDecisions{} gives back the rules' own.
CrewDecisions& CrewDecisionsInForce();

// Ends the fight on screen: opens the close lock and closes the crew combat screen.
void CloseCrewCombatScreen();

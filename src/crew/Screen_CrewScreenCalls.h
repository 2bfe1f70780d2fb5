// The crew's screens behind the rules' calls, and what they take the player through. Installed when
// the crew's screens are created; each is defined beside the form it shows.
#pragma once

#include "crew/CrewScreenService.h"

class CrewScreenCalls final : public CrewView {
public:
    void ComposePromotionUniform() override;
    void ShowRetirementPromotion(const std::string& heading, const std::string& text,
                                 const std::string& scoreLine) override;
    void ShowRetirementTitle(int32_t position, const std::string& title, const std::string& description) override;
    void ShowHighscoresAfterRetirement(int32_t newRow) override;
    void ChooseNewSkill() override;
    void ViewSkills() override;
    void UpdateCrewCombatScreen() override;
    void CloseCrewCombatScreen() override;
};

// The award ceremony on the promotion screen (CrewDecisions::presentAward).
void PresentAwardOnScreen(const Award& award);
// The crew fight on the crew combat screen (CrewDecisions::fightCrewCombat).
void FightCrewCombatOnScreen();

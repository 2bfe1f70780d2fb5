// The crew's screens behind the rules' calls. Installed when the crew's screens are created; each
// member is defined beside the form it shows.
#pragma once

#include "crew/CrewScreenService.h"

class CrewScreenCalls final : public CrewView {
public:
    void PresentAward(const Award& award) override;
    void ComposePromotionUniform() override;
    void ShowRetirementPromotion(const std::string& heading, const std::string& text,
                                 const std::string& scoreLine) override;
    void ShowRetirementTitle(int32_t position, const std::string& title, const std::string& description) override;
    void ShowHighscoresAfterRetirement(int32_t newRow) override;
    void ChooseNewSkill() override;
    void ViewSkills() override;
    void UpdateCrewCombatScreen() override;
    void ShowCrewCombatScreen() override;
    void CloseCrewCombatScreen() override;
};

// The crew's screens behind the rules' calls. Installed when the crew's screens are created; each
// member is defined beside the form it shows.
#pragma once

#include "crew/CrewScreenService.h"

class Form;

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

// Shows a ceremony or a choice that a sale can bring. The trade window stays on top and, opened
// before the screen, takes no input while it runs: it would cover the screen, whose only way out
// may lie under it. So it makes way and comes back afterwards.
void ShowModalBesideTradeWindow(Form& screen);

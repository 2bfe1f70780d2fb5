// A stand-in for some of the crew's screens: installed in place of the crew view it finds, it
// passes every call it does not take itself on to that view, and puts it back when it goes. Stand-ins
// stack, so a headless boarding's crew fight and a box recorder's award ceremonies can both stand in.
#pragma once

#include "crew/CrewScreenService.h"

class CrewStandIn : public CrewView {
public:
    CrewStandIn();
    ~CrewStandIn() override;
    CrewStandIn(const CrewStandIn&) = delete;
    CrewStandIn& operator=(const CrewStandIn&) = delete;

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

private:
    CrewView* found_;
    CrewView& Found() const;
};

#include "headless/CrewStandIn.h"

CrewStandIn::CrewStandIn() : found_(InstallCrewView(this)) {}

CrewStandIn::~CrewStandIn() { InstallCrewView(found_); }

CrewView& CrewStandIn::Found() const
{
    static CrewView nothing;
    return found_ ? *found_ : nothing;
}

void CrewStandIn::PresentAward(const Award& award) { Found().PresentAward(award); }

void CrewStandIn::ComposePromotionUniform() { Found().ComposePromotionUniform(); }

void CrewStandIn::ShowRetirementPromotion(const std::string& heading, const std::string& text,
                                          const std::string& scoreLine)
{
    Found().ShowRetirementPromotion(heading, text, scoreLine);
}

void CrewStandIn::ShowRetirementTitle(int32_t position, const std::string& title, const std::string& description)
{
    Found().ShowRetirementTitle(position, title, description);
}

void CrewStandIn::ShowHighscoresAfterRetirement(int32_t newRow) { Found().ShowHighscoresAfterRetirement(newRow); }

void CrewStandIn::ChooseNewSkill() { Found().ChooseNewSkill(); }

void CrewStandIn::ViewSkills() { Found().ViewSkills(); }

void CrewStandIn::UpdateCrewCombatScreen() { Found().UpdateCrewCombatScreen(); }

void CrewStandIn::ShowCrewCombatScreen() { Found().ShowCrewCombatScreen(); }

void CrewStandIn::CloseCrewCombatScreen() { Found().CloseCrewCombatScreen(); }

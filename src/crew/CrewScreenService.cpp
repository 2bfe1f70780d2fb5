#include "crew/CrewScreenService.h"

#include "shell/ServiceSlot.h"
#include "state/Variables.h"

namespace {
ServiceSlot<CrewView> crew;
}

CrewView& CrewScreens() { return *crew; }

CrewView* InstallCrewView(CrewView* view) { return crew.Install(view); }

void PresentAward(const Award& award) { crew->PresentAward(award); }

void ComposePromotionUniform() { crew->ComposePromotionUniform(); }

void ShowRetirementPromotion(const std::string& heading, const std::string& text, const std::string& scoreLine)
{
    crew->ShowRetirementPromotion(heading, text, scoreLine);
}

void ShowRetirementTitle(int32_t position, const std::string& title, const std::string& description)
{
    crew->ShowRetirementTitle(position, title, description);
}

void ShowHighscoresAfterRetirement(int32_t newRow) { crew->ShowHighscoresAfterRetirement(newRow); }

void ChooseNewSkill() { crew->ChooseNewSkill(); }

void ViewSkills() { crew->ViewSkills(); }

void UpdateCrewCombatScreen() { crew->UpdateCrewCombatScreen(); }

void ShowCrewCombatScreen() { crew->ShowCrewCombatScreen(); }

void CloseCrewCombatScreen()
{
    CrewCombatCloseAllowed = 1;
    crew->CloseCrewCombatScreen();
}

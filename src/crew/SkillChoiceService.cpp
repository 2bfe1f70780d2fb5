/*
 * Passes each call on to the screen object held in one file-local slot.
 */
#include "crew/SkillChoiceService.h"

#include "shell/ServiceSlot.h"

namespace {
ServiceSlot<SkillScreen> screen;
}

SkillScreen* InstallSkillScreen(SkillScreen* installed) { return screen.Install(installed); }

void ChooseNewSkill() { screen->Choose(); }

void ViewSkills() { screen->View(); }

// The skill screen as the career, story and cheat rules reach it. A plain service header: the
// form lives in crew/Screen_SelectNewAbility.h and installs itself behind these calls when it is
// created. Until then a choice is left for later and there is nothing to view.
#pragma once

// Opens the skill tree for the choice of one new skill; returns after it was chosen (or at once
// when the captain has nothing left to choose).
void ChooseNewSkill();
// Opens the skill tree for viewing only.
void ViewSkills();

// What stands behind the calls above; each does nothing unless overridden.
class SkillScreen {
public:
    virtual ~SkillScreen() = default;
    virtual void Choose() {}
    virtual void View() {}
};
// Puts `screen` behind the calls (not owned) and returns what stood there; nullptr leaves nothing.
SkillScreen* InstallSkillScreen(SkillScreen* screen);

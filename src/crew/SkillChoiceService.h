// The skill screen as the career, story and cheat rules reach it. A plain service header: the
// form lives in crew/Screen_SelectNewAbility.h.
#pragma once

// Opens the skill tree for the choice of one new skill; returns after it was chosen (or at once
// when the captain has nothing left to choose).
void ChooseNewSkill();
// Opens the skill tree for viewing only.
void ViewSkills();

/*
 * Moves the tutorial between some of its steps and turns it off. Beginning a step sets
 * TutorialStep; ending step 3 only hides the panels, so the number stays 3 until another step
 * begins. AskEndTutorial leads to EndTutorial, which clears TutorialActive and hides the panels
 * but leaves TutorialStep alone.
 */
#include "story/Tutorial.h"

#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxes.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Select_Profession.h"
#include "state/Variables.h"

namespace {
constexpr int32_t LastStep = 38;
constexpr int32_t MissionCombatStep = 13;
constexpr int32_t AfterMissionCombatStep = 20;

void HideProfessionPanels()
{
    Form10->TutorialMessage_Panel->Hide();
    Form10->TutorialMessage_Panel_Minimized->Hide();
}
} // namespace

void BeginTutorialStep3()
{
    Form10->TutorialMessage_Panel->Show();
    Form10->TutorialMessage_Panel_Minimized->Hide();
    Form10->Label10->SetCaption("Select a profession by clicking on it and afterwards click on \"Continue.\"");
    TutorialStep = 3;
}

void EndTutorialStep3()
{
    HideProfessionPanels();
}

void BeginTutorialStep13() { TutorialStep = MissionCombatStep; }

void BeginTutorialStep20() { TutorialStep = AfterMissionCombatStep; }

void AskEndTutorial()
{
    // At the last step there is nothing left to lose, so the tutorial ends without a question.
    if (TutorialStep == LastStep) {
        EndTutorial();
        return;
    }
    // Cleared first, so that a 1 left by an earlier question cannot count as consent when this box
    // closes without an answer.
    Message4Answer = 0;
    FMessage4->Topic->SetCaption("Turn tutorial off?");
    FMessage4->LabelText->SetCaption("Do you really wish to turn off the tutorial? This tutorial leads you on your first "
                                     "steps in the game and just takes about 10 minutes.");
    FMessage4->ShowModal();
    if (Message4Answer == 1) EndTutorial();
}

void EndTutorial()
{
    TutorialActive = 0;
    Form1->TutorialMessage_Panel->Hide();
    HideProfessionPanels();
}

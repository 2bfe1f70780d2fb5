#include "story/Screen_TutorialSteps.h"

#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectProfession.h"
#include "shell/Screen_SelectRace.h"
#include "shell/Screen_TutorialPanelRegistry.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

namespace {
// On the last step the tutorial says goodbye; cancelling then needs no question.
constexpr int32_t LastStep = 38;
// Steps 1 to 3 guide the new captain's screens; the game itself begins with step 4.
constexpr int32_t FirstStepInGame = 4;

// Professions that belong to no faction outside the tutorial, and those that learn "Target lock"
// on their own.
bool IsIndependentProfession(int32_t profession)
{
    return profession == 2 || profession == 5 || profession == 6;
}

bool KeepsTargetLock(int32_t profession)
{
    return profession == 3 || profession == 4;
}
} // namespace

void StartTutorial()
{
    EndTutorial();
    TutorialActive = 1;
    Form1->TutorialMessage_Panel->Hide();
    BeginTutorialStep1();
}

void BeginTutorialStep1()
{
    Form11->Tutorial.ShowPanel();
    TutorialStep = 1;
}

void EndTutorialStep1()
{
    Form11->Tutorial.HideAll();
}

void BeginTutorialStep2()
{
    Form5->Tutorial.ShowPanel();
    TutorialStep = 2;
}

void EndTutorialStep2()
{
    Form5->Tutorial.HideAll();
}

void BeginTutorialStep3()
{
    Form10->Tutorial.ShowPanel();
    Form10->Tutorial.Label10->SetCaption("Select a profession by clicking on it and afterwards click on \"Continue.\"");
    TutorialStep = 3;
}

void EndTutorialStep3()
{
    Form10->Tutorial.HideAll();
}

void AskEndTutorial()
{
    if (TutorialStep == LastStep) {
        EndTutorial();
        return;
    }
    if (ShellScreens().AskYesNo("Turn tutorial off?",
                                "Do you really wish to turn off the tutorial? This tutorial leads you on "
                                "your first steps in the game and just takes about 10 minutes."))
        EndTutorial();
}

void EndTutorial()
{
    int32_t profession = Player[PlayerF::Profession];
    // Before the game is set up the captain keeps the faction of the first screen: the profession
    // may still change, and the set-up itself makes the independent professions leave it. The
    // steps in between (the mission accepted) are in the game too.
    const bool gameSetUp = TutorialStep >= FirstStepInGame || TutorialStep < 0;
    if (gameSetUp && IsIndependentProfession(profession) && Player[PlayerF::Faction] != Fac::Dedivez)
        Player[PlayerF::Faction] = 0;
    if (!KeepsTargetLock(profession)) PlayerCombatSkills[Skill::TargetLock] = 0;
    TutorialActive = 0;
    HideTutorialPanels();
}

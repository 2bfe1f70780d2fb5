// The pacing of the combat screen: both sides' message panels and the timers that take them away.
// The enemy's turn waits for its message timer and goes on in its tick. Only the normal layout's
// timers run; they update both layouts.
#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipCombatParts.h"

#include "combat/EnemyTurn.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_BlindMessage3.h"
#include "state/Variables.h"

namespace {

// Starting a running timer keeps its period. An interval of 0 would stop the timer for good, and
// the enemy's turn with it.
void StartMessageTimer(Timer& timer, int32_t interval)
{
    const int ms = interval > 0 ? interval : DefaultMessageInterval;
    if (!timer.Enabled() && timer.Interval() != ms) timer.SetInterval(ms);
    timer.SetEnabled(true);
}

} // namespace

void TForm15::TimerPlayerMessageTimer()
{
    TimerPlayerMessage->SetEnabled(false);
    ForBothCombatLayouts([](TForm15& screen) { screen.PlayerMessage1.SetVisible(false); });
    if (BlindMode == 1) {
        FBlindMessage3->Topic->SetCaption(PlayerMessage1.topic->Caption());
        FBlindMessage3->LabelText->SetCaption(PlayerMessage1.text->Caption());
        FBlindMessage3->Hide();
        FBlindMessage3->ShowModal();
    }
}

void TForm15::TimerEnemyMessageTimer()
{
    TimerEnemyMessage->SetEnabled(false);
    ForBothCombatLayouts([](TForm15& screen) { screen.EnemyMessage1.SetVisible(false); });
    if (BlindMode == 1) ShellScreens().ShowInformation(EnemyMessage1.topic->Caption(), EnemyMessage1.text->Caption());
    ResumeEnemyTurn();
}

// The normal layout's blink drives both markers, the large layout's its own.
void TForm15::TutorialTimer1Timer()
{
    if (TutorialActive != 1) return;
    if (this != Form15) {
        TutorialClick_Panel->SetVisible(!TutorialClick_Panel->Visible());
        return;
    }
    ForBothCombatLayouts(
        [](TForm15& screen) { screen.TutorialClick_Panel->SetVisible(!screen.TutorialClick_Panel->Visible()); });
}

void TForm15::HideTutorial()
{
    TutorialTimer1->SetEnabled(false);
    TutorialClick_Panel->Hide();
    Tutorial.HideAll();
}

// A message of the last combat, or its timer still running, would resume nothing: the new combat
// starts with none, with empty bar and effect rows and the radars to be loaded afresh.
void CombatScreensView::ClearCombatScreen()
{
    EnableEndTurn(true);
    ForBothCombatLayouts([](TForm15& screen) {
        screen.PlayerMessage1.SetVisible(false);
        screen.EnemyMessage1.SetVisible(false);
        screen.TimerPlayerMessage->SetEnabled(false);
        screen.TimerEnemyMessage->SetEnabled(false);
        for (int n = 1; n <= CombatBarButtons; ++n) {
            screen.AbilityPanel[size_t(n)]->Hide();
            screen.AbilityButton[size_t(n)]->Tag = -1;
        }
        for (int n = 1; n <= CombatEffectIcons; ++n)
            for (Image* icon : {screen.ModImage[size_t(n)], screen.EnemyModImage[size_t(n)]}) {
                icon->Hide();
                icon->Tag = 0;
            }
        screen.ReinforcementsRadarImage_Left->SetPicture("");
        screen.ReinforcementsRadarImage_Right->SetPicture("");
    });
}

void CombatScreensView::CloseCombatScreen() { CombatScreenInUse()->Close(); }

void CombatScreensView::EnableEndTurn(bool enabled)
{
    ForBothCombatLayouts([enabled](TForm15& screen) { screen.Label1->SetEnabled(enabled); });
}

void CombatScreensView::ShowPlayerMessage(const std::string& topic, const std::string& text)
{
    Form15->PlayerMessage1.Show(topic, text);
    StartMessageTimer(*Form15->TimerPlayerMessage, PlayerMessageInterval);
    Form15_Big->PlayerMessage1.CopyFrom(Form15->PlayerMessage1);
}

void CombatScreensView::ShowEnemyMessage(const std::string& topic, const std::string& text)
{
    Form15->EnemyMessage1.Show(topic, text);
    StartMessageTimer(*Form15->TimerEnemyMessage, EnemyMessageInterval);
    Form15_Big->EnemyMessage1.CopyFrom(Form15->EnemyMessage1);
}

void CombatScreensView::StartEnemyMessageTimer()
{
    StartMessageTimer(*Form15->TimerEnemyMessage, EnemyMessageInterval);
}

void CombatScreensView::MirrorCombatPanels()
{
    Form15_Big->PlayerMessage1.CopyFrom(Form15->PlayerMessage1);
    Form15_Big->EnemyMessage1.CopyFrom(Form15->EnemyMessage1);
    Form15_Big->PlayerShipView.primary->SetPicture(Form15->PlayerShipView.primary->PictureName());
    Form15_Big->EnemyShipView.primary->SetPicture(Form15->EnemyShipView.primary->PictureName());
}

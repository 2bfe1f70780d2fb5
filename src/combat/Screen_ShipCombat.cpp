#include "combat/Screen_ShipCombat.h"

#include "combat/CombatScreens.h"
#include "combat/EnemyTurn.h"
#include "combat/HeadlessCombat.h"
#include "combat/PlayerTurn.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/MessageBoxes.h"
#include "shell/ScreenLayout.h"
#include "shell/ScreenLook.h"
#include "shell/Screen_BlindMessage3.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

TForm15* Form15 = nullptr;
TForm15_Big* Form15_Big = nullptr;

namespace {

constexpr int PanelWidth = 185;
constexpr int PanelHeight = 84;
constexpr int TopicHeight = 20;
constexpr int PanelMargin = 4;

CombatMessagePanel AddMessagePanel(Form& form, const std::string& prefix, const Rect& place)
{
    CombatMessagePanel panel;
    panel.shape = form.AddShape(prefix + "_Shape", place);
    panel.shape->SetBrush(ScreenLook::PanelColor);
    panel.shape->SetPen(ScreenLook::FrameColor);
    const int inner = place.w - 2 * PanelMargin;
    panel.topic = AddScreenText(form, prefix + "_Topic", {place.x + PanelMargin, place.y + PanelMargin, inner, TopicHeight},
                                "", ScreenLook::HeadingPoints, FontBold, ScreenLook::TitleColor, TextAlign::Centre);
    panel.text = AddScreenText(form, prefix + "_Text",
                               {place.x + PanelMargin, place.y + PanelMargin + TopicHeight, inner,
                                place.h - TopicHeight - 2 * PanelMargin},
                               "", ScreenLook::TextPoints, FontNormal, ScreenLook::TextColor, TextAlign::Centre);
    panel.text->SetWordWrap(true);
    panel.SetVisible(false);
    return panel;
}

// Starting a running timer keeps its period. An interval of 0 would stop the timer for good, and
// the enemy's turn with it.
void StartMessageTimer(Timer& timer, int32_t interval)
{
    const int ms = interval > 0 ? interval : DefaultMessageInterval;
    if (timer.Interval() != ms) timer.SetInterval(ms);
    timer.SetEnabled(true);
}

template <class Each>
void ForBothLayouts(Each each)
{
    for (TForm15* screen : {static_cast<TForm15*>(Form15), static_cast<TForm15*>(Form15_Big)})
        if (screen) each(*screen);
}

} // namespace

void CombatMessagePanel::Show(const std::string& topicText, const std::string& messageText)
{
    topic->SetCaption(topicText);
    text->SetCaption(messageText);
    SetVisible(true);
}

void CombatMessagePanel::SetVisible(bool visible)
{
    shape->SetVisible(visible);
    topic->SetVisible(visible);
    text->SetVisible(visible);
}

void CombatMessagePanel::CopyFrom(const CombatMessagePanel& from)
{
    topic->SetCaption(from.topic->Caption());
    text->SetCaption(from.text->Caption());
    SetVisible(from.shape->Visible());
}

TForm15::TForm15()
    : TForm15("Form15", {794, 566, {93, 121, PanelWidth, PanelHeight}, {507, 121, PanelWidth, PanelHeight},
                         {660, 530, 120, 24}})
{
}

TForm15::TForm15(const std::string& name, const Places& places)
    : Form(name, places.width, places.height), closeLock_(*this, CombatCloseAllowed, CloseLock::AfterClose::Shut)
{
    PlayerMessage1 = AddMessagePanel(*this, "PlayerMessage1", places.playerMessage);
    EnemyMessage1 = AddMessagePanel(*this, "EnemyMessage1", places.enemyMessage);
    Label1 = AddScreenText(*this, "Label1", places.endTurn, "End this turn", ScreenLook::CaptionPoints, FontBold,
                           ScreenLook::CaptionColor, TextAlign::Centre);
    Label1->OnClick = [this](Control&) { Label1Click(); };
    TimerPlayerMessage = AddTimer("TimerPlayerMessage", DefaultMessageInterval, false);
    TimerPlayerMessage->OnTimer = [this](Timer&) { TimerPlayerMessageTimer(); };
    TimerEnemyMessage = AddTimer("TimerEnemyMessage", DefaultMessageInterval, false);
    TimerEnemyMessage->OnTimer = [this](Timer&) { TimerEnemyMessageTimer(); };
}

void TForm15::TimerPlayerMessageTimer()
{
    TimerPlayerMessage->SetEnabled(false);
    ForBothLayouts([](TForm15& screen) { screen.PlayerMessage1.SetVisible(false); });
    if (BlindMode == 1) {
        FBlindMessage3->Topic->SetCaption(PlayerMessage1.topic->Caption());
        FBlindMessage3->LabelText->SetCaption(PlayerMessage1.text->Caption());
        FBlindMessage3->ShowModal();
    }
}

void TForm15::TimerEnemyMessageTimer()
{
    TimerEnemyMessage->SetEnabled(false);
    ForBothLayouts([](TForm15& screen) { screen.EnemyMessage1.SetVisible(false); });
    if (BlindMode == 1) ShowInformation(EnemyMessage1.topic->Caption(), EnemyMessage1.text->Caption());
    if (EnemyShip[Ship::EnemyWaitingForTimer] == 1) {
        EnemyShip[Ship::EnemyWaitingForTimer] = 0;
        RunEnemyTurn();
    }
}

// Until the skill bar comes, ending the turn first fires the guns as far as the action points go,
// so that a fight met on a flight can be fought to its end.
void TForm15::Label1Click()
{
    FireGunsWhileAffordable();
    EndPlayerTurn();
}

TForm15_Big::TForm15_Big()
    : TForm15("Form15_Big", {1192, 852, {139, 181, PanelWidth, PanelHeight}, {880, 181, PanelWidth, PanelHeight},
                             {990, 800, 180, 36}})
{
}

TForm15* CombatScreenInUse() { return ScreenOfLayoutInUse(Form15, Form15_Big); }

// The event intro and the combat screen's drawing come with the combat display.
void ShowCombatEventIntro() {}

void RefreshCombatScreen() {}

// A message of the last combat, or its timer still running, would resume nothing: the new combat
// starts with none.
void ClearCombatScreen()
{
    EnableEndTurn(true);
    ForBothLayouts([](TForm15& screen) {
        screen.PlayerMessage1.SetVisible(false);
        screen.EnemyMessage1.SetVisible(false);
        screen.TimerPlayerMessage->SetEnabled(false);
        screen.TimerEnemyMessage->SetEnabled(false);
    });
}

bool LoadCombatShipPictures() { return true; }

// The parts of the combat screen are drawn with the screen itself.
void UpdateAbilityBar() {}
void UpdateActiveEffectIcons() {}
void UpdateShieldBars() {}
void UpdateMissileCounters() {}
void UpdateActionPointDisplay() {}
void ArrangeCombatScene() {}

void CloseCombatScreen()
{
    CombatCloseAllowed = 1;
    if (TForm15* screen = CombatScreenInUse()) screen->Close();
}

void EnableEndTurn(bool enabled)
{
    ForBothLayouts([enabled](TForm15& screen) { screen.Label1->SetEnabled(enabled); });
}

// The hover pictures come with the combat screen's input.
void PutOutCombatHover() {}

void ShowPlayerMessage(const std::string& topic, const std::string& text)
{
    if (!Form15) return;
    Form15->PlayerMessage1.Show(topic, text);
    StartMessageTimer(*Form15->TimerPlayerMessage, PlayerMessageInterval);
    if (Form15_Big) Form15_Big->PlayerMessage1.CopyFrom(Form15->PlayerMessage1);
}

void ShowEnemyMessage(const std::string& topic, const std::string& text)
{
    if (!Form15) return;
    Form15->EnemyMessage1.Show(topic, text);
    StartMessageTimer(*Form15->TimerEnemyMessage, EnemyMessageInterval);
    if (Form15_Big) Form15_Big->EnemyMessage1.CopyFrom(Form15->EnemyMessage1);
}

void StartEnemyMessageTimer()
{
    if (Form15) StartMessageTimer(*Form15->TimerEnemyMessage, EnemyMessageInterval);
}

void MirrorCombatPanels()
{
    if (!Form15 || !Form15_Big) return;
    Form15_Big->PlayerMessage1.CopyFrom(Form15->PlayerMessage1);
    Form15_Big->EnemyMessage1.CopyFrom(Form15->EnemyMessage1);
}

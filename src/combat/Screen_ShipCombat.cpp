#include "combat/Screen_ShipCombat.h"

#include "combat/CombatScreens.h"
#include "shell/ScreenLayout.h"
#include "state/Variables.h"

TForm15* Form15 = nullptr;
TForm15_Big* Form15_Big = nullptr;

TForm15::TForm15() : TForm15("Form15") {}

TForm15::TForm15(const std::string& name)
    : Form(name, 1024, 768), closeLock_(*this, CombatCloseAllowed, CloseLock::AfterClose::Shut)
{
}

TForm15_Big::TForm15_Big() : TForm15("Form15_Big") {}

TForm15* CombatScreenInUse() { return ScreenOfLayoutInUse(Form15, Form15_Big); }

// The event intro and the combat screen's drawing come with the combat itself.
void ShowCombatEventIntro() {}

void RefreshCombatScreen() {}

void ClearCombatScreen() {}

bool LoadCombatShipPictures() { return true; }

// The parts of the combat screen are drawn with the screen itself.
void UpdateAbilityBar() {}
void UpdateActiveEffectIcons() {}
void UpdateShieldBars() {}
void UpdateMissileCounters() {}
void UpdateActionPointDisplay() {}
void ArrangeCombatScene() {}
void ShowPlayerMessage(const std::string&, const std::string&) {}
void ShowEnemyMessage(const std::string&, const std::string&) {}

void CloseCombatScreen()
{
    CombatCloseAllowed = 1;
    if (TForm15* screen = CombatScreenInUse()) screen->Close();
}

#include "combat/CombatScreenService.h"

#include "combat/EnemyActions.h"
#include "shell/ServiceSlot.h"
#include "state/Variables.h"

namespace {
ServiceSlot<CombatView> screen;
}

CombatView& CombatScreens() { return *screen; }
CombatView* InstallCombatView(CombatView* view) { return screen.Install(view); }

void CombatView::PerformEnemyAction(int32_t skill) { ResolveEnemyAction(skill); }

void ClearCombatScreen() { screen->ClearCombatScreen(); }
void LoadCombatShipPictures() { screen->LoadCombatShipPictures(); }
void RefreshCombatScreen() { screen->RefreshCombatScreen(); }
void ShowCombatScreen() { screen->ShowCombatScreen(); }
void UpdateAbilityBar() { screen->UpdateAbilityBar(); }
void UpdateAbilityBarHints() { screen->UpdateAbilityBarHints(); }
void UpdateActiveEffectIcons() { screen->UpdateActiveEffectIcons(); }
void UpdateShieldBars() { screen->UpdateShieldBars(); }
void UpdateMissileCounters() { screen->UpdateMissileCounters(); }
void UpdateActionPointDisplay() { screen->UpdateActionPointDisplay(); }
void ArrangeCombatScene() { screen->ArrangeCombatScene(); }
void UpdateCombatBlindLabels() { screen->UpdateCombatBlindLabels(); }
void RefreshTargetShipAbilities() { screen->RefreshTargetShipAbilities(); }
void ShowPlayerMessage(const std::string& topic, const std::string& text) { screen->ShowPlayerMessage(topic, text); }
void ShowEnemyMessage(const std::string& topic, const std::string& text) { screen->ShowEnemyMessage(topic, text); }
void StartEnemyMessageTimer() { screen->StartEnemyMessageTimer(); }
void ShowPlayerShieldHit() { screen->ShowPlayerShieldHit(); }
void ShowEnemyShieldHit() { screen->ShowEnemyShieldHit(); }
void ShowPlayerGunFire() { screen->ShowPlayerGunFire(); }
void ShowEnemyGunFire() { screen->ShowEnemyGunFire(); }
void UpdateReinforcementRadar() { screen->UpdateReinforcementRadar(); }
void HideCombatInfoPanel() { screen->HideCombatInfoPanel(); }
void EnableEndTurn(bool enabled) { screen->EnableEndTurn(enabled); }
void PutOutCombatHover() { screen->PutOutCombatHover(); }
void MirrorCombatPanels() { screen->MirrorCombatPanels(); }
void ShowCombatLogWindow() { screen->ShowCombatLogWindow(); }
void CloseCombatLogWindow() { screen->CloseCombatLogWindow(); }
void ShowCombatLogLine(const std::string& text, uint32_t colour) { screen->ShowCombatLogLine(text, colour); }
void ClearCombatLogWindow() { screen->ClearCombatLogWindow(); }
bool EnemyFiringPictureMissing() { return screen->EnemyFiringPictureMissing(); }
int32_t PickEnemyAbility() { return screen->PickEnemyAbility(); }
void RefreshFleetBattle() { screen->RefreshFleetBattle(); }
void ShowFleetBattleScreen() { screen->ShowFleetBattleScreen(); }
void ResetFleetBattleScreen() { screen->ResetFleetBattleScreen(); }
void RaiseEnemyFlagshipBlip() { screen->RaiseEnemyFlagshipBlip(); }
void UpdateFleetBattleBlindLabels() { screen->UpdateFleetBattleBlindLabels(); }
void UpdateFleetShieldBars() { screen->UpdateFleetShieldBars(); }
void CloseFleetBattleScreen() { screen->CloseFleetBattleScreen(); }
void RunEncounterCombat(const EncounterAnnouncement& announcement) { screen->FightEncounter(announcement); }

void CloseCombatScreen()
{
    CombatCloseAllowed = 1;
    screen->CloseCombatScreen();
}

// The combat screens behind the rules' calls of combat/CombatScreenService.h: both layouts of the
// ship-combat screen, its log window and target-ship panel, and the fleet-battle screen, and what
// they decide. Installed once they exist (combat/Screen_CreateCombatScreens.h).
#pragma once

#include "combat/CombatScreenService.h"

#include <cstdint>
#include <string>

class CombatScreensView final : public CombatView {
public:
    void ClearCombatScreen() override;
    void LoadCombatShipPictures() override;
    void RefreshCombatScreen() override;
    void ShowCombatScreen() override;
    void CloseCombatScreen() override;
    void UpdateAbilityBar() override;
    void UpdateAbilityBarHints() override;
    void UpdateActiveEffectIcons() override;
    void UpdateShieldBars() override;
    void UpdateMissileCounters() override;
    void UpdateActionPointDisplay() override;
    void ArrangeCombatScene() override;
    void UpdateCombatBlindLabels() override;
    void RefreshTargetShipAbilities() override;
    void ShowPlayerMessage(const std::string& topic, const std::string& text) override;
    void ShowEnemyMessage(const std::string& topic, const std::string& text) override;
    void StartEnemyMessageTimer() override;
    void ShowPlayerShieldHit() override;
    void ShowEnemyShieldHit() override;
    void ShowPlayerGunFire() override;
    void ShowEnemyGunFire() override;
    void UpdateReinforcementRadar() override;
    void HideCombatInfoPanel() override;
    void EnableEndTurn(bool enabled) override;
    void PutOutCombatHover() override;
    void MirrorCombatPanels() override;
    void ShowCombatLogWindow() override;
    void CloseCombatLogWindow() override;
    void ShowCombatLogLine(const std::string& text, uint32_t colour) override;
    void ClearCombatLogWindow() override;

    void RefreshFleetBattle() override;
    void ShowFleetBattleScreen() override;
    void ResetFleetBattleScreen() override;
    void RaiseEnemyFlagshipBlip() override;
    void UpdateFleetBattleBlindLabels() override;
    void UpdateFleetShieldBars() override;
    void CloseFleetBattleScreen() override;
};

// What the combat screens decide for the rules (CombatDecisions), installed with their view.
// Whether the enemy's ship picture is installed without its firing picture.
bool EnemyFiringPictureMissing();
// The player's pick on the target-ship panel, shown modally as a picker.
int32_t PickEnemyAbilityOnPanel();

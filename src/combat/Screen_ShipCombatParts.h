// What the files of the combat screen share among themselves.
#pragma once

#include "combat/CombatScreenService.h"

#include <cstdint>
#include <functional>
#include <string>

class TForm15;
struct SkillPopupText;

// Runs `each` for the normal layout and then the large one: the normal layout is the master copy
// and the large one gets the same values.
void ForBothCombatLayouts(const std::function<void(TForm15&)>& each);

// Fills the skill popup of both layouts and shows the one in use, at the place for an explanation
// from an effect icon or from the bar (the target-ship panel's place too).
void ShowCombatSkillPopup(const SkillPopupText& text, bool fromIcon);

// The height of a ship drawn small (the smaller ship, or both at long range).
inline constexpr int SmallShipHeight = 80;
// Sizes and places both ships' pictures in their panels: both small at long range, otherwise the
// smaller ship small and the other large.
void PlaceCombatShips(bool longRange);


// The combat screens behind the rules' calls of combat/CombatScreenService.h: both layouts of the
// combat screen, the combat log window and the target-ship panel, installed once they exist.
class ShipCombatScreenCalls final : public CombatScreen {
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
};

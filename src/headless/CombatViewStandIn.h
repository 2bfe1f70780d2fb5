// Stand-ins for the combat screens' view (combat/CombatScreenService.h) that change one call for a
// while: a headless run or a test decides that call itself and leaves every other one to the view
// it found.
#pragma once

#include "combat/CombatScreenService.h"

#include <cstdint>
#include <functional>
#include <string>

// Installed in place of the view it finds while it lives, and puts it back when it goes (so stand-ins
// nest). It passes every call on to that view, except that with Drawing::Dropped the combat
// screen's drawing goes nowhere: the screens stay out of a fight played by the rules alone, while
// what they decide (the ability pick, the fleet battle, the encounter) stays theirs. A stand-in
// overrides the calls it decides itself.
class CombatViewStandIn : public CombatView {
public:
    enum class Drawing { Kept, Dropped };
    explicit CombatViewStandIn(Drawing drawing = Drawing::Kept);
    ~CombatViewStandIn() override;
    CombatViewStandIn(const CombatViewStandIn&) = delete;
    CombatViewStandIn& operator=(const CombatViewStandIn&) = delete;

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

    bool EnemyFiringPictureMissing() const override;
    int32_t PickEnemyAbility() override;
    void RefreshFleetBattle() override;
    void ShowFleetBattleScreen() override;
    void ResetFleetBattleScreen() override;
    void RaiseEnemyFlagshipBlip() override;
    void UpdateFleetBattleBlindLabels() override;
    void UpdateFleetShieldBars() override;
    void CloseFleetBattleScreen() override;
    void FightEncounter(const EncounterAnnouncement& announcement) override;
    void PerformEnemyAction(int32_t skill) override;

private:
    CombatView* putBack_;  // what Install returned: nullptr for the do-nothing view
    CombatView& found_;
    CombatView& drawing_;
};

// Every encounter fought by `fight` in place of the combat screen while it lives.
class EncounterStandIn : public CombatViewStandIn {
public:
    using Fight = std::function<void(const EncounterAnnouncement&)>;
    explicit EncounterStandIn(Fight fight);
    void FightEncounter(const EncounterAnnouncement& announcement) override;

private:
    Fight fight_;
};

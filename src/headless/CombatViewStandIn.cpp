#include "headless/CombatViewStandIn.h"

#include <utility>

namespace {

// Where the drawing goes while it is dropped, and what a stand-in found when no view was installed.
CombatView nowhere;

} // namespace

CombatViewStandIn::CombatViewStandIn(Drawing drawing)
    : putBack_(InstallCombatView(this)), found_(putBack_ ? *putBack_ : nowhere),
      drawing_(drawing == Drawing::Kept ? found_ : nowhere)
{
}

CombatViewStandIn::~CombatViewStandIn() { InstallCombatView(putBack_); }

void CombatViewStandIn::ClearCombatScreen() { drawing_.ClearCombatScreen(); }
void CombatViewStandIn::LoadCombatShipPictures() { drawing_.LoadCombatShipPictures(); }
void CombatViewStandIn::RefreshCombatScreen() { drawing_.RefreshCombatScreen(); }
void CombatViewStandIn::ShowCombatScreen() { drawing_.ShowCombatScreen(); }
void CombatViewStandIn::CloseCombatScreen() { drawing_.CloseCombatScreen(); }
void CombatViewStandIn::UpdateAbilityBar() { drawing_.UpdateAbilityBar(); }
void CombatViewStandIn::UpdateAbilityBarHints() { drawing_.UpdateAbilityBarHints(); }
void CombatViewStandIn::UpdateActiveEffectIcons() { drawing_.UpdateActiveEffectIcons(); }
void CombatViewStandIn::UpdateShieldBars() { drawing_.UpdateShieldBars(); }
void CombatViewStandIn::UpdateMissileCounters() { drawing_.UpdateMissileCounters(); }
void CombatViewStandIn::UpdateActionPointDisplay() { drawing_.UpdateActionPointDisplay(); }
void CombatViewStandIn::ArrangeCombatScene() { drawing_.ArrangeCombatScene(); }
void CombatViewStandIn::UpdateCombatBlindLabels() { drawing_.UpdateCombatBlindLabels(); }
void CombatViewStandIn::RefreshTargetShipAbilities() { drawing_.RefreshTargetShipAbilities(); }
void CombatViewStandIn::ShowPlayerMessage(const std::string& topic, const std::string& text)
{
    drawing_.ShowPlayerMessage(topic, text);
}
void CombatViewStandIn::ShowEnemyMessage(const std::string& topic, const std::string& text)
{
    drawing_.ShowEnemyMessage(topic, text);
}
void CombatViewStandIn::StartEnemyMessageTimer() { drawing_.StartEnemyMessageTimer(); }
void CombatViewStandIn::ShowPlayerShieldHit() { drawing_.ShowPlayerShieldHit(); }
void CombatViewStandIn::ShowEnemyShieldHit() { drawing_.ShowEnemyShieldHit(); }
void CombatViewStandIn::ShowPlayerGunFire() { drawing_.ShowPlayerGunFire(); }
void CombatViewStandIn::ShowEnemyGunFire() { drawing_.ShowEnemyGunFire(); }
void CombatViewStandIn::UpdateReinforcementRadar() { drawing_.UpdateReinforcementRadar(); }
void CombatViewStandIn::HideCombatInfoPanel() { drawing_.HideCombatInfoPanel(); }
void CombatViewStandIn::EnableEndTurn(bool enabled) { drawing_.EnableEndTurn(enabled); }
void CombatViewStandIn::PutOutCombatHover() { drawing_.PutOutCombatHover(); }
void CombatViewStandIn::MirrorCombatPanels() { drawing_.MirrorCombatPanels(); }
void CombatViewStandIn::ShowCombatLogWindow() { drawing_.ShowCombatLogWindow(); }
void CombatViewStandIn::CloseCombatLogWindow() { drawing_.CloseCombatLogWindow(); }
void CombatViewStandIn::ShowCombatLogLine(const std::string& text, uint32_t colour)
{
    drawing_.ShowCombatLogLine(text, colour);
}
void CombatViewStandIn::ClearCombatLogWindow() { drawing_.ClearCombatLogWindow(); }
bool CombatViewStandIn::EnemyFiringPictureMissing() const { return found_.EnemyFiringPictureMissing(); }
int32_t CombatViewStandIn::PickEnemyAbility() { return found_.PickEnemyAbility(); }
void CombatViewStandIn::RefreshFleetBattle() { found_.RefreshFleetBattle(); }
void CombatViewStandIn::ShowFleetBattleScreen() { found_.ShowFleetBattleScreen(); }
void CombatViewStandIn::ResetFleetBattleScreen() { found_.ResetFleetBattleScreen(); }
void CombatViewStandIn::RaiseEnemyFlagshipBlip() { found_.RaiseEnemyFlagshipBlip(); }
void CombatViewStandIn::UpdateFleetBattleBlindLabels() { found_.UpdateFleetBattleBlindLabels(); }
void CombatViewStandIn::UpdateFleetShieldBars() { found_.UpdateFleetShieldBars(); }
void CombatViewStandIn::CloseFleetBattleScreen() { found_.CloseFleetBattleScreen(); }
void CombatViewStandIn::FightEncounter(const EncounterAnnouncement& announcement)
{
    found_.FightEncounter(announcement);
}
void CombatViewStandIn::PerformEnemyAction(int32_t skill) { found_.PerformEnemyAction(skill); }

EncounterStandIn::EncounterStandIn(Fight fight) : fight_(std::move(fight)) {}

void EncounterStandIn::FightEncounter(const EncounterAnnouncement& announcement) { fight_(announcement); }

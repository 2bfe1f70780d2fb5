// The pictures and panels of the combat screen that the rules change as a combat goes on.
#include "combat/CombatScreens.h"

// The shield-hit pictures and their timers, the radars and the info panel come with the combat
// screen's display.
void ShowPlayerShieldHit() {}
void ShowEnemyShieldHit() {}
void ShowEnemyGunFire() {}
void UpdateReinforcementRadar() {}
void HideCombatInfoPanel() {}

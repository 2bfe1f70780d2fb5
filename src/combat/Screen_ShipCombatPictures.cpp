// The ship pictures of the combat screen as the rules change them.
#include "combat/CombatScreens.h"

// The shield-hit pictures and their timers, and the radars, come with the combat screen's display.
void ShowPlayerShieldHit() {}
void ShowEnemyShieldHit() {}
void UpdateReinforcementRadar() {}

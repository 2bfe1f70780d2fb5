/*
 * Both bar draws return at once and change no state.
 */
#include "combat/BarDraw.h"
void DrawPlayerRandomBar() {}
void DrawEnemyRandomBar() {}

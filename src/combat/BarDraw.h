// SCAFFOLD until the set-up's bar draw lands.
#pragma once
void DrawPlayerRandomBar();
void DrawEnemyRandomBar();
